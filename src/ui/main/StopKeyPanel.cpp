#include "ui/main/StopKeyPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QVBoxLayout>

#include "core/MainState.h"
#include "playback/RunTimers.h"

namespace quorvin {

StopKeyPanel::StopKeyPanel(MainState& state, RunTimers& timers, QWidget* parent)
    : CoverPanel(QStringLiteral("fraStopKey"), QStringLiteral("Select new StopKey"), parent),
      state_(state),
      timers_(timers) {
    cmbStopKeys_ = new QComboBox(this);
    cmbStopKeys_->setObjectName(QStringLiteral("cmbStopKeys"));
    cmbStopKeys_->installEventFilter(this);
    body()->addWidget(cmbStopKeys_);
    addOkCancel(
        QStringLiteral("cmdStopKey"),
        [this] { timers_.stopKeyOk(cmbStopKeys_->currentText().toStdString()); },
        [this] { timers_.stopKeyCancel(); });
}

void StopKeyPanel::render() {
    if (cmbStopKeys_->count() != static_cast<int>(state_.stopKeyChoices.size())) {
        cmbStopKeys_->clear();
        for (const auto& name : state_.stopKeyChoices) {
            cmbStopKeys_->addItem(QString::fromStdString(name));
        }
    }
    cmbStopKeys_->setCurrentText(QString::fromStdString(state_.panel(Panel::StopKey)));
}

bool StopKeyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbStopKeys_ && event->type() == QEvent::KeyPress) {
        const int vk = enterOrEscape(event);
        if (vk && timers_.stopKeyListKey(vk, cmbStopKeys_->currentText().toStdString())) {
            return true;
        }
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
