#include "ui/stopkey/StopKeyPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QVBoxLayout>

#include "ui/stopkey/StopKeyChoice.h"

namespace quorvin {

StopKeyPanel::StopKeyPanel(StopKeyChoice& choice, QWidget* parent)
    : CoverPanel(QStringLiteral("fraStopKey"), QStringLiteral("Select new StopKey"), parent),
      choice_(choice) {
    cmbStopKeys_ = new QComboBox(this);
    cmbStopKeys_->setObjectName(QStringLiteral("cmbStopKeys"));
    cmbStopKeys_->installEventFilter(this);
    body()->addWidget(cmbStopKeys_);
    addOkCancel(
        QStringLiteral("cmdStopKey"),
        [this] { choice_.ok(cmbStopKeys_->currentText().toStdString()); },
        [this] { choice_.cancel(); });
}

void StopKeyPanel::render() {
    if (cmbStopKeys_->count() == 0) {
        for (const auto& name : StopKeyChoice::choices())
            cmbStopKeys_->addItem(QString::fromStdString(name));
    }
    cmbStopKeys_->setCurrentText(QString::fromStdString(choice_.current()));
}

bool StopKeyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbStopKeys_ && event->type() == QEvent::KeyPress) {
        const int vk = enterOrEscape(event);
        if (vk && choice_.listKey(vk, cmbStopKeys_->currentText().toStdString())) {
            return true;
        }
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
