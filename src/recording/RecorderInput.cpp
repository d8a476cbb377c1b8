// The recorder's handlers of the capture library's six events.
#include <algorithm>
#include <utility>

#include "core/settings/Options.h"
#include "core/state/RunState.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"
#include "platform/Desktop.h"
#include "platform/EventLoop.h"
#include "recording/KeyText.h"
#include "recording/Recorder.h"

namespace quorvin {

namespace {
constexpr int kF11 = 122, kReturn = 13, kBackspace = 8;
}  // namespace

void Recorder::setPosition(int x, int y) {
    const int row = p_.steps.focusRow();
    if (row < 0) return;
    p_.steps.setCell(row, ColX, text::decimal(x));
    p_.steps.setCell(row, ColY, text::decimal(y));
}

void Recorder::setButton(const char* left, const char* right) {
    const int row = p_.steps.focusRow();
    if (row < 0) return;
    if (lastButton_ == 1) p_.steps.setCell(row, ColButton, left);
    if (lastButton_ == 2) p_.steps.setCell(row, ColButton, right);
}

void Recorder::notePointer(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}

void Recorder::mouseDown(int button, int, int x, int y) {
    if (!recording()) return;  // a late event of an ended recording
    settleWait();
    notePointer(x, y);
    buttonHeld_ = true;
    releaseIgnored_ = x < 0 || y < 0 || wait_ == Wait::DoubleClick || p_.steps.focusRow() < 0;
    if (releaseIgnored_) return;
    completeWaitingClick();
    completeTypedText();
    setPosition(x, y);
    const int row = p_.steps.focusRow();
    downX_ = static_cast<int>(text::leadingNumber(p_.steps.cell(row, ColX)));
    downY_ = static_cast<int>(text::leadingNumber(p_.steps.cell(row, ColY)));
    lastButton_ = button;
    setButton("Left Down", "Right Down");
}

void Recorder::mouseMove(int, int, int x, int y) {
    if (!recording()) return;
    settleWait();
    notePointer(x, y);
    // A click waiting for a second press still follows the pointer; a click done whose step
    // is still taking the keys typed after it stays where it was.
    if (p_.steps.focusRow() >= 0 && !p_.run.stopFlag && !buttonHeld_ && !clickTakesKeys_)
        setPosition(x, y);
}

void Recorder::mouseUp(int button, int, int x, int y) {
    if (!recording()) return;
    settleWait();
    notePointer(x, y);
    buttonHeld_ = false;
    const bool ignored = std::exchange(releaseIgnored_, false);
    if (ignored || x < 0 || y < 0 || wait_ == Wait::DoubleClick) return;
    completeWaitingClick();  // a release whose press came before the recording
    if (x != downX_ || y != downY_) {
        // A drag: the press step, still at the press position, then the release step.
        completeStep();
        setPosition(x, y);
        lastButton_ = button;
        setButton("Left Up", "Right Up");
        completeStep();
        return;
    }
    beginWait(Wait::Click, p_.loop.tickCount() + p_.desktop.doubleClickTime());
}

void Recorder::dblClick() {
    if (!recording()) return;
    settleWait();
    releaseIgnored_ = true;  // the second press's release belongs to the double click
    if (wait_ == Wait::DoubleClick) return;  // a press within a double click's time
    std::int64_t until = waitEnds_;
    if (wait_ != Wait::Click) {
        // The first press made no click that waits (it was ignored): the double click is
        // where the pointer is.
        completeTypedText();
        if (pointerX_ >= 0 && pointerY_ >= 0) setPosition(pointerX_, pointerY_);
        until = p_.loop.tickCount() + p_.desktop.doubleClickTime();
    }
    wait_ = Wait::None;
    setButton("Left DblClick", "Right DblClick");
    completeStep();
    beginWait(Wait::DoubleClick, until);
}

void Recorder::beginWait(Wait what, std::int64_t until) {
    wait_ = what;
    waitEnds_ = until;
    const std::int64_t left = until - p_.loop.tickCount();
    waitTimer_->setInterval(static_cast<int>(std::clamp<std::int64_t>(left, 1, 1 << 30)));
    waitTimer_->setEnabled(true);
}

void Recorder::settleWait() {
    if (wait_ != Wait::None && p_.loop.tickCount() >= waitEnds_) endWait();
}

void Recorder::endWait() {
    const Wait was = std::exchange(wait_, Wait::None);
    waitTimer_->setEnabled(false);
    if (was != Wait::Click || !recording()) return;
    setButton("Left Click", "Right Click");
    const int row = p_.steps.focusRow();
    if (row >= 0 && lastKey_ != -1 && !p_.steps.cell(row, ColAdditional).empty()) {
        // The user is typing after the click: the keys stay in its step until the next
        // action, so that a text is not cut in two (a blank at the cut would be lost, as a
        // step's text is typed without its leading and trailing blanks).
        clickTakesKeys_ = true;
        return;
    }
    completeStep();
}

void Recorder::completeWaitingClick() {
    if (wait_ != Wait::Click) return;
    setPosition(downX_, downY_);
    endWait();
}

void Recorder::completeTypedText() {
    const int row = p_.steps.focusRow();
    if (clickTakesKeys_) {
        completeStep();  // the click with the keys typed after it
        return;
    }
    // lastKey_ is -1 until a key reaches the step.
    if (row < 0 || lastKey_ == -1 || p_.steps.cell(row, ColAdditional).empty()) return;
    p_.steps.setCell(row, ColButton, "No Click");
    completeStep();
}

void Recorder::keyDown(int virtualKey, int, std::string_view typed) {
    if (!recording()) return;
    settleWait();
    keysDown_.insert(virtualKey);
    if (virtualKey == p_.run.stopKey || virtualKey == kF11) return;
    if (virtualKey == kReturn && p_.options.enterCompletesStep()) return;
    const int row = p_.steps.focusRow();
    if (row < 0) return;
    if (virtualKey == kBackspace) {
        std::string t = p_.steps.cell(row, ColAdditional);
        if (!t.empty()) {
            t.pop_back();
            p_.steps.setCell(row, ColAdditional, t);
        }
        return;
    }
    if (lastKey_ == -1) p_.steps.setCell(row, ColAdditional, "");
    if (virtualKey == lastKey_) return;  // a held key repeating, or a second press
    lastKey_ = virtualKey;
    p_.steps.setCell(row, ColAdditional,
                     p_.steps.cell(row, ColAdditional) + keyText(virtualKey, true, typed));
    p_.steps.setChecked(row, true);
}

void Recorder::keyUp(int virtualKey, int) {
    if (!recording()) return;
    settleWait();
    if (virtualKey == p_.run.stopKey) return;
    const int row = p_.steps.focusRow();
    if (row < 0) return;
    if (virtualKey == kF11 || (virtualKey == kReturn && p_.options.enterCompletesStep())) {
        if (wait_ == Wait::Click || clickTakesKeys_) {
            // The click waiting for a second press, or taking the keys typed after it, is
            // the step F11 completes.
            if (wait_ == Wait::Click) endWait();
            if (clickTakesKeys_) completeStep();
            return;
        }
        p_.steps.setCell(row, ColButton, "No Click");
        completeStep();
        return;
    }
    if (virtualKey == kBackspace) return;
    if (keysDown_.erase(virtualKey) == 0) return;  // held since before the recording
    p_.steps.setCell(row, ColAdditional,
                     p_.steps.cell(row, ColAdditional) + keyText(virtualKey, false, {}));
    lastKey_ = 0;
}

}  // namespace quorvin
