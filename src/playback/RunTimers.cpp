#include "playback/RunTimers.h"

#include "core/hotkeys/HotKeys.h"
#include "core/settings/Options.h"
#include "core/state/RunMode.h"
#include "core/state/RunState.h"
#include "platform/Desktop.h"

namespace quorvin {

RunTimers::RunTimers(Parts parts, std::function<void()> stop, RecordControl* recording)
    : p_(parts), stop_(std::move(stop)), recording_(recording), presses_(parts.desktop) {
    const bool sleeps = p_.desktop.addInputListener([this](InputChange change) {
        // Other keys (another program's typing) leave it resting.
        if (change.kind == InputChange::Key && change.virtualKey == p_.run.stopKey &&
            stopKeyTimer_) {
            stopKeyTimer_->wake();
        }
    });
    stopKeyTimer_ = std::make_unique<WakingTimer>(
        p_.loop, 20, [this] { stopTick(); }, sleeps);
    mouseSaver_ = p_.loop.createTimer(100, [this] { mouseSaverTick(); });
}

bool RunTimers::pressed(int virtualKey) {
    return presses_.state(virtualKey) != 0;
}

void RunTimers::takeStopKey(bool on) {
    if (on == (takenStopKey_ != 0)) return;
    // The key chosen may change between runs: the one given back is the one taken.
    if (on) takenStopKey_ = p_.run.stopKey;
    p_.desktop.takeKey(takenStopKey_, on);
    if (!on) takenStopKey_ = 0;
}

void RunTimers::runStarted() {
    takeStopKey(true);
    presses_.forget(p_.run.stopKey);  // a press before the run does not stop it
    p_.run.stoppedByKey = false;
    p_.hotKeys.runStarted();
    stopKeyTimer_->setEnabled(true);
}

void RunTimers::runEnded() {
    stopKeyTimer_->setEnabled(false);
    takeStopKey(false);
    p_.hotKeys.runEnded();
}

void RunTimers::watchStopKey(bool on) {
    if (on) {
        takeStopKey(true);
        presses_.forget(p_.run.stopKey);
    }
    stopKeyTimer_->setEnabled(on);
    if (!on) takeStopKey(false);
}

std::function<void()> RunTimers::suspendKeyboardTimers() {
    const bool stop = stopKeyTimer_->enabled();
    stopKeyTimer_->setEnabled(false);
    auto restoreHotKeys = p_.hotKeys.suspend();
    return [this, stop, restoreHotKeys = std::move(restoreHotKeys)] {
        restoreHotKeys();
        stopKeyTimer_->setEnabled(stop);
        // The stop key tapped while the text was typed ends the run right after the text,
        // not a step later when the restarted timer first ticks.
        if (stop) stopTick();
    };
}

void RunTimers::stopTick() {
    if (!pressed(p_.run.stopKey)) return;
    p_.run.stoppedByKey = true;
    if (p_.mode.recording() && recording_) recording_->toggleRecording();
    if (stop_) stop_();
}

void RunTimers::mouseSaverTick() {
    if (!p_.options.mouseSaver()) return;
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

}  // namespace quorvin
