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
    stepsText_ = new QLineEdit(this);
    stepsText_->setObjectName(QStringLiteral("txtSteps"));
    stepsText_->installEventFilter(this);
    row->addWidget(stepsText_);
    body()->addLayout(row);
    addOkCancel(
        QStringLiteral("cmdSteps"), [this] { commands_.stepsOk(); },
        [this] { commands_.stepsCancel(); });
    connect(stepsText_, &QLineEdit::textEdited, this, [this](const QString& t) {
        commands_.stepsTextChanged(t.toStdString());
        render();
    });
}

void StepsPanel::render() {
    const QString t = QString::fromStdString(commands_.stepsText());
    if (stepsText_->text() != t) stepsText_->setText(t);
    if (commands_.stepsTextSelected()) stepsText_->selectAll();
}

bool StepsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stepsText_ && event->type() == QEvent::KeyPress) {
        const int vk = enterOrEscape(event);
        if (vk && commands_.stepsKey(vk)) return true;
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
