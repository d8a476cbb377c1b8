#include "ui/stopkey/StopKeyPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QVBoxLayout>

#include "ui/stopkey/StopKeyChoice.h"

namespace quorvin {

StopKeyPanel::StopKeyPanel(StopKeyChoice& choice, QWidget* parent)
    : CoverPanel(QStringLiteral("fraStopKey"), QStringLiteral("Select new StopKey"), parent),
      choice_(choice) {
    keyList_ = new QComboBox(this);
    keyList_->setObjectName(QStringLiteral("cmbStopKeys"));
    keyList_->installEventFilter(this);
    body()->addWidget(keyList_);
    addOkCancel(
        QStringLiteral("cmdStopKey"), [this] { choice_.ok(keyList_->currentText().toStdString()); },
        [this] { choice_.cancel(); });
}

void StopKeyPanel::render() {
    if (keyList_->count() == 0) {
        for (const auto& name : StopKeyChoice::choices())
            keyList_->addItem(QString::fromStdString(name));
    }
    keyList_->setCurrentText(QString::fromStdString(choice_.current()));
}

bool StopKeyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keyList_ && event->type() == QEvent::KeyPress) {
        const int vk = enterOrEscape(event);
        if (vk && choice_.listKey(vk, keyList_->currentText().toStdString())) {
            return true;
        }
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
