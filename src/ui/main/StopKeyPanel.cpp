#include "ui/main/StopKeyPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/MainState.h"
#include "playback/RunTimers.h"
#include "ui/controls/xpButton.h"

namespace quorvin {

StopKeyPanel::StopKeyPanel(MainState& state, RunTimers& timers, QWidget* parent)
    : QFrame(parent), state_(state), timers_(timers) {
    setObjectName(QStringLiteral("fraStopKey"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Select new StopKey"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    cmbStopKeys_ = new QComboBox(this);
    cmbStopKeys_->setObjectName(QStringLiteral("cmbStopKeys"));
    cmbStopKeys_->installEventFilter(this);
    layout->addWidget(cmbStopKeys_);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new controls::xpButton(this);
        b->setObjectName(QStringLiteral("cmdStopKey%1").arg(i));
        b->setCaption(QString::fromLatin1(captions[i]));
        b->setMinimumSize(80, fontMetrics().height() + 12);
        connect(b, &controls::xpButton::Click, this, [this, i] {
            if (i == 0)
                timers_.stopKeyOk(cmbStopKeys_->currentText().toStdString());
            else
                timers_.stopKeyCancel();
        });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    hide();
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
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int vk = (key == Qt::Key_Return || key == Qt::Key_Enter) ? 13
                       : key == Qt::Key_Escape                         ? 27
                                                                       : 0;
        if (vk && timers_.stopKeyListKey(vk, cmbStopKeys_->currentText().toStdString())) {
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace quorvin
