// The recorder's handlers of the capture library's six events.
#include "core/MainState.h"
#include "core/Options.h"
#include "core/RunState.h"
#include "core/StepList.h"
#include "core/Text.h"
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

void Recorder::mouseDown(int button, int, int x, int y) {
    if (!recording()) return;  // a late event of an ended recording
    buttonHeld_ = true;
    if (x < 0 || y < 0 || doubleClicked_ || p_.steps.focusRow() < 0) return;
    setPosition(x, y);
    const int row = p_.steps.focusRow();
    downX_ = static_cast<int>(text::leadingNumber(p_.steps.cell(row, ColX)));
    downY_ = static_cast<int>(text::leadingNumber(p_.steps.cell(row, ColY)));
    lastButton_ = button;
    setButton("Left Down", "Right Down");
}

void Recorder::mouseMove(int, int, int x, int y) {
    if (recording() && p_.steps.focusRow() >= 0 && !p_.run.stopFlag && !buttonHeld_)
        setPosition(x, y);
}

void Recorder::mouseUp(int button, int, int x, int y) {
    if (!recording()) return;
    buttonHeld_ = false;
    if (x < 0 || y < 0 || doubleClicked_) return;
    if (x != downX_ || y != downY_) {
        // A drag: the press step, still at the press position, then the release step.
        selNext();
        setPosition(x, y);
        lastButton_ = button;
        setButton("Left Up", "Right Up");
        selNext();
        return;
    }
    clickRoutine();
}

void Recorder::clickRoutine() {
    // Waits out the double-click time with the events running, so that a second click's
    // double click, its release and pointer moves are handled meanwhile.
    const int number = recordingNumber_;
    const std::int64_t began = p_.loop.tickCount();
    while (p_.loop.tickCount() - began < p_.desktop.doubleClickTime()) {
        p_.loop.waitForEvent(
            static_cast<int>(p_.desktop.doubleClickTime() - (p_.loop.tickCount() - began)));
    }
    // A click whose recording ended during the wait changes nothing of it.
    if (number != recordingNumber_ || !recording()) return;
    if (doubleClicked_) {
        doubleClicked_ = false;
        return;
    }
    setButton("Left Click", "Right Click");
    selNext();
    doubleClicked_ = false;
}

void Recorder::dblClick() {
    if (!recording()) return;
    setButton("Left DblClick", "Right DblClick");
    selNext();
    doubleClicked_ = true;
}

void Recorder::keyDown(int virtualKey, int, std::string_view typed) {
    if (!recording()) return;
    keysDown_.insert(virtualKey);
    if (virtualKey == p_.run.stopKey || virtualKey == kF11) return;
    if (virtualKey == kReturn && p_.options.recAcceptEnter == 1) return;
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
    if (virtualKey == p_.run.stopKey) return;
    const int row = p_.steps.focusRow();
    if (row < 0) return;
    if (virtualKey == kF11 || (virtualKey == kReturn && p_.options.recAcceptEnter == 1)) {
        p_.steps.setCell(row, ColButton, "No Click");
        selNext();
        return;
    }
    if (virtualKey == kBackspace) return;
    if (keysDown_.erase(virtualKey) == 0) return;  // held since before the recording
    p_.steps.setCell(row, ColAdditional,
                     p_.steps.cell(row, ColAdditional) + keyText(virtualKey, false, {}));
    lastKey_ = 0;
}

}  // namespace quorvin
