#include "core/hotkeys/HotKeys.h"

#include <vector>

#include "core/base/DesktopLimits.h"
#include "core/state/RunMode.h"
#include "core/state/StatusLine.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "core/base/Text.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"

namespace quorvin {

HotKeys::HotKeys(Parts parts)
    : p_(parts),
      presses_(parts.desktop),
      readsPointer_(parts.desktop.capabilities().has(Capability::ReadPointer)) {
    const bool sleeps =
        p_.desktop.addInputListener([this](InputChange change) { inputChanged(change); });
    hotKeyTimer_ = std::make_unique<WakingTimer>(
        p_.loop, 100, [this] { hotkeyTick(); }, sleeps);
    nextRowTimer_ = std::make_unique<WakingTimer>(
        p_.loop, 200, [this] { shiftNextTick(); }, sleeps);
    // Another program's warp of the pointer makes no event to tell of: while the pointer
    // rests it is looked at once a second.
    pointerTimer_ = std::make_unique<WakingTimer>(
        p_.loop, 50, [this] { cursorTick(); }, sleeps, 1000);
    // While the timer follows the pointer it needs no word of its moves; once it rests it
    // asks for them again, and looks once for a move made before they were told.
    pointerTimer_->setRestListener([this](bool resting) {
        p_.desktop.tellPointerMoves(resting);
        if (resting) cursorTick();
    });
    // A timer turned off for a recording comes back without the presses made during it.
    forgetAfterRecording(*hotKeyTimer_, {vk::F10, vk::F12}, hotKeysOffForRecording_);
    forgetAfterRecording(*nextRowTimer_, {vk::F11}, nextRowOffForRecording_);
    hotKeyTimer_->setEnabled(true);
    nextRowTimer_->setEnabled(true);
    pointerTimer_->setEnabled(readsPointer_);
    p_.desktop.tellPointerMoves(false);  // it is ticking now
}

void HotKeys::inputChanged(InputChange change) {
    if (!pointerTimer_) return;  // still being made
    // Each timer wakes for its own keys only: another program's typing leaves them resting.
    if (change.kind == InputChange::Pointer) {
        pointerTimer_->wake();
    } else if (change.virtualKey == vk::F10 || change.virtualKey == vk::F12) {
        hotKeyTimer_->wake();
    } else if (change.virtualKey == vk::F11) {
        nextRowTimer_->wake();
    }
}

void HotKeys::forgetAfterRecording(WakingTimer& timer, std::initializer_list<int> keys,
                                   bool& offForRecording) {
    const std::vector<int> forgotten(keys);
    timer.setEnabledListener([this, forgotten, &offForRecording](bool on) {
        if (!on) {
            offForRecording = p_.mode.recording();
        } else if (offForRecording) {
            offForRecording = false;
            for (int key : forgotten) presses_.forget(key);
        }
    });
}

bool HotKeys::pressed(int virtualKey, WakingTimer& watcher) {
    const std::uint16_t state = presses_.state(virtualKey);
    // A key held down acts again at every tick, as long as it is held.
    if (state & 0x8000) watcher.wake();
    return state != 0;
}

void HotKeys::forgetPresses(std::initializer_list<int> virtualKeys) {
    for (int key : virtualKeys) presses_.forget(key);
}

void HotKeys::runStarted() {
    forgetPresses({vk::F10, vk::F11, vk::F12});
    nextRowTimer_->setEnabled(false);
}

void HotKeys::runEnded() {
    forgetPresses({vk::F11});
    nextRowTimer_->setEnabled(true);
}

std::function<void()> HotKeys::suspend() {
    const bool hotkey = hotKeyTimer_->enabled(), next = nextRowTimer_->enabled();
    hotKeyTimer_->setEnabled(false);
    nextRowTimer_->setEnabled(false);
    return [this, hotkey, next] {
        hotKeyTimer_->setEnabled(hotkey);
        nextRowTimer_->setEnabled(next);
    };
}

void HotKeys::hotkeyTick() {
    if (p_.mode.recording()) {
        // The hot keys rest during a recording; what was pressed then does not act after it.
        forgetPresses({vk::F10, vk::F12});
        return;
    }
    if (pressed(vk::F12, *hotKeyTimer_)) storePointer();
    if (pressed(vk::F10, *hotKeyTimer_)) {
        p_.dialogs.messageBox("Paused. Press OK to resume.", MessageButtons::Ok, MessageIcon::None,
                              "PAUSED");
    }
}

void HotKeys::storePointer() {
    if (!readsPointer_) {
        p_.status.show(lackingMessage(Capability::ReadPointer), StatusTime::Long);
        return;
    }
    if (pointerTimer_->resting()) cursorTick();  // a warp may not have been told
    const std::string x = p_.panels.panel(Panel::PointerX), y = p_.panels.panel(Panel::PointerY);
    for (int r = 0; r < p_.steps.count(); ++r) {
        if (!p_.steps.at(r).selected) continue;
        p_.steps.setCell(r, ColX, x);
        p_.steps.setCell(r, ColY, y);
        p_.steps.setChecked(r, true);
        p_.steps.setTag(r, "");
    }
}

void HotKeys::shiftNextTick() {
    if (!pressed(vk::F11, *nextRowTimer_)) return;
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

void HotKeys::cursorTick() {
    if (!readsPointer_) return;
    const Point pos = p_.desktop.cursorPos();
    if (pos.x != pointer_.x || pos.y != pointer_.y) {
        pointer_ = pos;
        pointerTimer_->wake();  // it may go on moving: follow it closely
    }
    p_.panels.setPanel(Panel::PointerX, text::decimal(pos.x));
    p_.panels.setPanel(Panel::PointerY, text::decimal(pos.y));
}

}  // namespace quorvin
