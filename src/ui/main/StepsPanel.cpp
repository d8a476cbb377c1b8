#include "ui/main/StepsPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/controls/xpButton.h"
#include "ui/logic/ListCommands.h"

namespace quorvin {

StepsPanel::StepsPanel(ListCommands& commands, QWidget* parent)
    : QFrame(parent), commands_(commands) {
    setObjectName(QStringLiteral("fraSteps"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Change number of steps"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Number of steps:"), this));
    txtSteps_ = new QLineEdit(this);
    txtSteps_->setObjectName(QStringLiteral("txtSteps"));
    txtSteps_->installEventFilter(this);
    row->addWidget(txtSteps_);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new controls::xpButton(this);
        b->setObjectName(QStringLiteral("cmdSteps%1").arg(i));
        b->setCaption(QString::fromLatin1(captions[i]));
        b->setMinimumSize(80, fontMetrics().height() + 12);
        connect(b, &controls::xpButton::Click, this, [this, i] {
            if (i == 0)
                commands_.stepsOk();
            else
                commands_.stepsCancel();
        });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(txtSteps_, &QLineEdit::textEdited, this, [this](const QString& t) {
        commands_.stepsTextChanged(t.toStdString());
        render();
    });
    hide();
}

void StepsPanel::render() {
    const QString t = QString::fromStdString(commands_.stepsText());
    if (txtSteps_->text() != t) txtSteps_->setText(t);
    if (commands_.stepsTextSelected()) txtSteps_->selectAll();
}

bool StepsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSteps_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int vk = (key == Qt::Key_Return || key == Qt::Key_Enter) ? 13
                       : key == Qt::Key_Escape                         ? 27
                                                                       : 0;
        if (vk && commands_.stepsKey(vk)) return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace quorvin
