#include "ui/main/StepsPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/logic/ListCommands.h"

namespace quorvin {

StepsPanel::StepsPanel(ListCommands& commands, QWidget* parent)
    : CoverPanel(QStringLiteral("fraSteps"), QStringLiteral("Change number of steps"), parent),
      commands_(commands) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Number of steps:"), this));
    txtSteps_ = new QLineEdit(this);
    txtSteps_->setObjectName(QStringLiteral("txtSteps"));
    txtSteps_->installEventFilter(this);
    row->addWidget(txtSteps_);
    body()->addLayout(row);
    addOkCancel(
        QStringLiteral("cmdSteps"), [this] { commands_.stepsOk(); },
        [this] { commands_.stepsCancel(); });
    connect(txtSteps_, &QLineEdit::textEdited, this, [this](const QString& t) {
        commands_.stepsTextChanged(t.toStdString());
        render();
    });
}

void StepsPanel::render() {
    const QString t = QString::fromStdString(commands_.stepsText());
    if (txtSteps_->text() != t) txtSteps_->setText(t);
    if (commands_.stepsTextSelected()) txtSteps_->selectAll();
}

bool StepsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSteps_ && event->type() == QEvent::KeyPress) {
        const int vk = enterOrEscape(event);
        if (vk && commands_.stepsKey(vk)) return true;
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
