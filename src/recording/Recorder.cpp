#include "recording/Recorder.h"

#include <cmath>

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/base/FileIO.h"
#include "core/hotkeys/HotKeys.h"
#include "core/settings/Options.h"
#include "core/base/ProgramInfo.h"
#include "core/state/RunButtonsState.h"
#include "core/state/RunMode.h"
#include "core/state/RunState.h"
#include "core/steps/ScriptActions.h"
#include "core/steps/ScriptStore.h"
#include "core/settings/Settings.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "core/keys/StopKeys.h"
#include "core/base/Text.h"
#include "core/steps/UndoHistory.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "recording/InputHook.h"

namespace quorvin {

namespace {

bool isBlank(const Step& s) {
    return s.cells[ColButton] == "No Click" && s.cells[ColAdditional].empty() &&
           s.cells[ColMins] == "0" && s.cells[ColSecs] == "0" && s.cells[ColRepeat] == "0";
}

}  // namespace

Recorder::Recorder(Parts parts, Links links)
    : p_(parts), links_(links), waitTimer_(parts.loop.createTimer(1, [this] {
          settleWait();
          // A timer that fired early waits out the rest.
          if (wait_ != Wait::None) beginWait(wait_, waitEnds_);
      })) {}

bool Recorder::recording() const {
    return p_.mode.recording();
}

void Recorder::toggleRecording() {
    ErrorGuard guard(p_.log, "RecordButton");
    try {
        // A click while a run plays starts nothing: the run and a recording exclude each other.
        if (p_.mode.mode() == Mode::Idle)
            start(guard);
        else if (recording())
            end(guard);
    } catch (const std::exception& e) {
        guard.log(e);
        if (recovering_) {
            // The ending failed in its own recovery: it is not run again without end.
            forceIdle();
            return;
        }
        recovering_ = true;
        p_.mode.startRecording(stopKeyName(p_.run.stopKey));
        toggleRecording();
        recovering_ = false;
    }
}

void Recorder::chooseMode(bool fromSelected) {
    if (fromSelected ? p_.runButtons.recordFromSelected() : p_.runButtons.recordFromBeginning())
        return;
    p_.runButtons.setRecordFrom(fromSelected);
    p_.settings.write("RecMode", fromSelected ? "1" : "0");
}

bool Recorder::clearForNewScript() {
    bool edited = false;
    for (int r = 0; r < p_.steps.count() && !edited; ++r) edited = p_.steps.at(r).tag != kTagNew;
    if (!p_.runButtons.recordFromBeginning() || p_.steps.empty() || !edited) return true;
    const MessageAnswer answer = p_.dialogs.messageBox(
        "New script will be created.  Save current script?", MessageButtons::YesNoCancel,
        MessageIcon::Question, ProgramInfo::kName);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) links_.script.saveScript();
    p_.history.beginLongChange();  // the list before the recording is one undo step
    if (fileio::exists(p_.info.autosavePath)) fileio::remove(p_.info.autosavePath);
    p_.steps.clear();
    p_.panels.setPanel(Panel::TotalSteps, "0");
    return true;
}

void Recorder::start(ErrorGuard& guard) {
    guard.step(1);
    if (!clearForNewScript()) return;
    p_.history.beginLongChange();
    guard.step(2);
    p_.controls.enableMainControls(false, true);
    guard.step(3);
    if (const int focus = p_.steps.focusRow(); focus >= 0) {
        for (int r = focus; r < p_.steps.count(); ++r) p_.steps.setChecked(r, false);
    }
    guard.step(4);
    const std::string name = stopKeyName(p_.run.stopKey);
    std::string message = "Press " + name + " to stop recording.\r\n" +
                          "Press F11 to create a new step manually.\r\nDo not press F10";
    if (p_.options.enterCompletesStep())
        message += "\r\nPress Enter to create a new step (turned on by user).";
    p_.dialogs.messageBox(message, MessageButtons::Ok, MessageIcon::Exclamation, p_.info.title);
    guard.step(5);
    p_.run.stopFlag = false;
    p_.mode.startRecording(name);
    guard.step(7);
    p_.hotKeys.shiftNextTimer().setEnabled(false);
    p_.hotKeys.hotkeyTimer().setEnabled(false);
    links_.stopKey.watchStopKey(true);
    guard.step(8);
    p_.controls.setGridMultiSelect(false);
    lastStepTime_ = p_.loop.tickCount();
    guard.step(10);
    if (p_.steps.focusRow() < 0) addPendingRow();
    lastKey_ = -1;
    keysDown_.clear();
    wait_ = Wait::None;
    clickTakesKeys_ = false;
    releaseIgnored_ = false;
    pointerX_ = pointerY_ = -1;
    guard.step(12);
    p_.hooks.installMouseHook(this);
    p_.hooks.installKeyHook(this);
}

void Recorder::end(ErrorGuard& guard) {
    guard.step(1);
    // The stop key is the next action: a click still waiting for a second press is the
    // recording's last step, and nothing of it comes after the end.
    endWait();
    p_.controls.enableMainControls(true, true);
    p_.mode.endRecording();
    guard.step(4);
    stopCapture();
    lastStepTime_ = 0;
    guard.step(7);
    if (!p_.steps.empty()) {
        tidyUnreachedSteps();
        guard.step(11);
        if (!p_.steps.empty()) {
            selectRow(0);
            p_.store.saveSteps(false);
        }
    }
    guard.step(12);
    restoreEditing();
    p_.ops.renumberSteps();
    guard.step(13);
    links_.texts.checkRecordedTexts(p_.steps);
    guard.step(14);
    p_.dialogs.messageBox("Recording completed successfully.", MessageButtons::Ok,
                          MessageIcon::Exclamation, p_.info.title);
    p_.history.pause(false);  // the whole recording, its tidying too, was one step
}

void Recorder::tidyUnreachedSteps() {
    const int focus = p_.steps.focusRow();
    const int count = p_.steps.count();
    int unreached = 0;
    for (int r = std::max(focus, 0); focus >= 0 && r < count; ++r) {
        if (!p_.steps.at(r).checked) ++unreached;
    }
    if (unreached == 1 && isBlank(p_.steps.at(count - 1))) {
        p_.steps.remove(count - 1);  // the empty step the last completed one appended
        return;
    }
    if (unreached == count) {
        // Nothing was recorded into the list: it is given back as it was.
        p_.steps.setCheckedAll([](int) { return true; });
        return;
    }
    if (unreached == 0) return;
    const std::string question = "There are " + text::decimal(unreached) +
                                 " steps that are not part of this recording.  They are disabled "
                                 "(unchecked).  Would you like to remove those steps?";
    if (p_.dialogs.messageBox(question, MessageButtons::YesNo, MessageIcon::Question,
                              ProgramInfo::kName) != MessageAnswer::Yes)
        return;
    while (focus < p_.steps.count()) p_.steps.remove(focus);
}

void Recorder::forceIdle() {
    wait_ = Wait::None;
    clickTakesKeys_ = false;
    waitTimer_->setEnabled(false);
    p_.history.pause(false);
    p_.mode.endRecording();
    stopCapture();
    p_.controls.enableMainControls(true, true);
    restoreEditing();
}

void Recorder::stopCapture() {
    p_.hooks.removeKeyHook();
    p_.hooks.removeMouseHook();
    links_.stopKey.watchStopKey(false);
}

void Recorder::restoreEditing() {
    p_.controls.setGridMultiSelect(true);
    p_.hotKeys.shiftNextTimer().setEnabled(true);
    p_.hotKeys.hotkeyTimer().setEnabled(true);
}

void Recorder::selectRow(int row) {
    p_.steps.setSelectedAll([row](int r) { return r == row; });
    p_.steps.setFocusRow(row);
}

void Recorder::addPendingRow() {
    const int row = p_.ops.addDefaultRow(true, true);
    if (row >= 0) selectRow(row);
}

void Recorder::completeStep() {
    clickTakesKeys_ = false;
    ErrorGuard guard(p_.log, "SelNext");
    try {
        guard.step(1);
        if (p_.steps.focusRow() < 0) addPendingRow();
        guard.step(2);
        const int i = p_.steps.focusRow();
        const auto same = [this, i](int column) {
            return p_.steps.cell(i - 1, column) == p_.steps.cell(i, column);
        };
        guard.step(3);
        if (i > 0 && same(ColX) && same(ColY) && same(ColButton) && same(ColAdditional) &&
            same(ColMins)) {
            // The action repeats the step before: its count goes up, this row stays pending.
            const double repeat = text::leadingNumber(p_.steps.cell(i - 1, ColRepeat));
            p_.steps.setCell(i - 1, ColRepeat, text::number(repeat + 1));
            selectRow(i - 1);
        } else {
            guard.step(4);
            const std::int64_t elapsed = p_.loop.tickCount() - lastStepTime_;
            const std::int64_t minutes = elapsed / 60000;
            p_.steps.setCell(i, ColMins, text::decimal(minutes));
            p_.steps.setCell(i, ColSecs,
                             text::twoDecimals(static_cast<double>(elapsed) / 1000.0 -
                                               60.0 * static_cast<double>(minutes)));
        }
        guard.step(5);
        p_.steps.setChecked(p_.steps.focusRow(), true);
        lastStepTime_ = p_.loop.tickCount();
        guard.step(6);
        const int next = p_.steps.focusRow() + 1;
        if (next < p_.steps.count())
            selectRow(next);
        else
            addPendingRow();
        lastKey_ = -1;
    } catch (const std::exception& e) {
        guard.log(e);
    }
}

}  // namespace quorvin
