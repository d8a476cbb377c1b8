#include "playback/RunTimers.h"

#include "core/MainState.h"
#include "core/Options.h"
#include "core/RunState.h"
#include "core/StepList.h"
#include "core/StepOps.h"
#include "core/Text.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"

namespace quorvin {

RunTimers::RunTimers(Parts parts, std::function<void()> stop, std::function<void()> recordClick)
    : p_(parts), stop_(std::move(stop)), recordClick_(std::move(recordClick)) {
    stopKeyTimer_ = p_.loop.createTimer(20, [this] { stopTick(); });
    hotKeyTimer_ = p_.loop.createTimer(100, [this] { hotkeyTick(); });
    nextRowTimer_ = p_.loop.createTimer(200, [this] { shiftNextTick(); });
    mouseSaver_ = p_.loop.createTimer(100, [this] { mouseSaverTick(); });
    pointerTimer_ = p_.loop.createTimer(50, [this] { cursorTick(); });
    hotKeyTimer_->setEnabled(true);
    nextRowTimer_->setEnabled(true);
    pointerTimer_->setEnabled(true);
}

bool RunTimers::pressed(int virtualKey) {
    return p_.desktop.asyncKeyState(virtualKey) != 0;
}

void RunTimers::forgetPresses(std::initializer_list<int> virtualKeys) {
    for (int key : virtualKeys) p_.desktop.asyncKeyState(key);
}

void RunTimers::runStarted() {
    forgetPresses({p_.run.stopKey, vk::F10, vk::F11, vk::F12});
    stopKeyTimer_->setEnabled(true);
    nextRowTimer_->setEnabled(false);
}

void RunTimers::runEnded() {
    stopKeyTimer_->setEnabled(false);
    forgetPresses({vk::F11});
    nextRowTimer_->setEnabled(true);
}

std::function<void()> RunTimers::suspendKeyboardTimers() {
    const bool hotkey = hotKeyTimer_->enabled(), next = nextRowTimer_->enabled(),
               stop = stopKeyTimer_->enabled();
    hotKeyTimer_->setEnabled(false);
    nextRowTimer_->setEnabled(false);
    stopKeyTimer_->setEnabled(false);
    return [this, hotkey, next, stop] {
        hotKeyTimer_->setEnabled(hotkey);
        nextRowTimer_->setEnabled(next);
        stopKeyTimer_->setEnabled(stop);
        // The stop key tapped while the text was typed ends the run right after the text,
        // not a step later when the restarted timer first ticks.
        if (stop) stopTick();
    };
}

void RunTimers::stopTick() {
    if (!pressed(p_.run.stopKey)) return;
    if (text::endsWith(p_.state.record.caption, "TO STOP") && recordClick_) recordClick_();
    if (stop_) stop_();
}

void RunTimers::hotkeyTick() {
    if (p_.state.record.caption != MainState::kRecordCaption) {
        // The hot keys rest during a recording; what was pressed then does not act after it.
        forgetPresses({vk::F10, vk::F12});
        return;
    }
    if (pressed(vk::F12)) {
        const std::string x = p_.state.panel(Panel::PointerX), y = p_.state.panel(Panel::PointerY);
        for (int r = 0; r < p_.steps.count(); ++r) {
            if (!p_.steps.at(r).selected) continue;
            p_.steps.setCell(r, ColX, x);
            p_.steps.setCell(r, ColY, y);
            p_.steps.setChecked(r, true);
            p_.steps.setTag(r, "");
        }
    }
    if (pressed(vk::F10)) {
        p_.dialogs.messageBox("Paused. Press OK to resume.", MessageButtons::Ok, MessageIcon::None,
                              "PAUSED");
    }
}

void RunTimers::shiftNextTick() {
    if (!pressed(vk::F11)) return;
    if (p_.steps.selectedCount() >= 2) return;
    const int focus = p_.steps.focusRow();
    if (focus < 0) return;
    if (focus == p_.steps.count() - 1) {
        const int added = p_.ops.addDefaultRow(true, true);
        if (added >= 0) p_.steps.setFocusRow(added);
    } else {
        p_.steps.setSelected(focus + 1, true);
        p_.steps.setSelected(focus, false);
        p_.steps.setFocusRow(focus + 1);
    }
}

void RunTimers::mouseSaverTick() {
    if (p_.options.mouseSaver != 1) return;
    const Point pos = p_.desktop.cursorPos();
    auto& run = p_.run;
    if (run.lastPointerX == 0) run.lastPointerX = static_cast<std::int16_t>(pos.x);
    if (run.lastPointerY == 0) run.lastPointerY = static_cast<std::int16_t>(pos.y);
    if (run.lastPointerX != pos.x && run.lastPointerY != pos.y) {
        // The user is moving the mouse: the whole program stands still for a second and the
        // current long wait ends a second later.
        run.nextStepTime += 1;
        p_.loop.sleep(1000);
    }
    run.lastPointerX = static_cast<std::int16_t>(pos.x);
    run.lastPointerY = static_cast<std::int16_t>(pos.y);
}

void RunTimers::cursorTick() {
    const Point pos = p_.desktop.cursorPos();
    p_.state.setPanel(Panel::PointerX, text::decimal(pos.x));
    p_.state.setPanel(Panel::PointerY, text::decimal(pos.y));
}

}  // namespace quorvin
