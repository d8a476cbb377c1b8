#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/startup/Collaborators.h"
#include "platform/EventLoop.h"
#include "platform/Hooks.h"

namespace quorvin {

class Desktop;
class Dialogs;
class ErrorGuard;
class ErrorLog;
class EventLoop;
class HotKeys;
class InputHook;
class ControlsState;
class RunButtonsState;
class StatusPanels;
class RunMode;
class ScriptActions;
class ScriptStore;
class Settings;
class StepList;
class StepOps;
class UndoHistory;
struct Options;
struct ProgramInfo;
struct RunState;

/// RECORD: turns what the user does anywhere on the desktop into steps of the grid. Presses,
/// releases, clicks and double clicks become steps at the pointer's position, typed keys are
/// added to the pending step's text, the time between actions becomes the steps' delays, and
/// identical consecutive actions are merged into a repeat count. The stop key ends it.
class Recorder : public HookReceiver, public RecordControl {
  public:
    struct Parts {
        EventLoop& loop;
        Desktop& desktop;
        Dialogs& dialogs;
        ControlsState& controls;
        RunButtonsState& runButtons;
        StatusPanels& panels;
        RunMode& mode;
        StepList& steps;
        StepOps& ops;
        ScriptStore& store;
        Settings& settings;
        const Options& options;
        RunState& run;
        HotKeys& hotKeys;
        InputHook& hooks;
        ErrorLog& log;
        const ProgramInfo& info;
        UndoHistory& history;  ///< a recording is one step of it
    };
    /// What the recorder asks of the parts beside it.
    struct Links {
        ScriptActions& script;     ///< the toolbar's Save, before a new script is begun
        RecordedTextCheck& texts;  ///< balances the keys of every row's text at the end
        StopKeyWatch& stopKey;     ///< the stop key watched while the recording lasts
    };
    Recorder(Parts parts, Links links);

    /// RECORD's click: starts a recording, or ends the one going on. The error label is
    /// "RecordButton".
    void toggleRecording() override;
    /// The record menu's items: record from the selected step (true) or from the beginning.
    /// Choosing the item that is not checked stores "RecMode" at once.
    void chooseMode(bool fromSelected);

    // The six events of the capture library, in screen pixels and virtual-key codes.
    void mouseDown(int button, int shift, int x, int y) override;
    void mouseUp(int button, int shift, int x, int y) override;
    void mouseMove(int button, int shift, int x, int y) override;
    void dblClick() override;
    void keyDown(int virtualKey, int shift, std::string_view typed) override;
    void keyUp(int virtualKey, int shift) override;

  private:
    void start(ErrorGuard& guard);
    void end(ErrorGuard& guard);
    /// After a failure in the ending's own recovery: idle again, whatever else went wrong.
    void forceIdle();
    /// The hooks come off and the stop key rests.
    void stopCapture();
    /// Several rows may be selected again and the editing hot keys work again.
    void restoreEditing();
    /// Asks about the old script in "from the beginning" mode; false: Cancel.
    bool clearForNewScript();
    void tidyUnreachedSteps();
    /// Completes the current step and moves to the next one. The error label is "SelNext".
    void completeStep();

    /// What the double-click time after a click's release is waited out for: a second press
    /// that makes the click a double click, or (after a double click) the rest of that time,
    /// in which presses and releases are ignored. The wait is a state, ended by its timer or
    /// by the first event that comes when its time is over; nothing waits in a loop.
    enum class Wait { None, Click, DoubleClick };
    void beginWait(Wait what, std::int64_t until);
    /// Ends the wait when its time is over; called first by every event and by the timer.
    void settleWait();
    /// Ends the wait now: a waiting click becomes its step.
    void endWait();
    /// A new press or release while a click waits: the click is done, at the place it was
    /// pressed (the moves since were the way to the new action), before the new action.
    void completeWaitingClick();
    /// Keys typed into the pending step become a step of their own ("No Click", as F11
    /// makes), so that they play before the click that comes next, not after it.
    void completeTypedText();
    void notePointer(int x, int y);

    void selectRow(int row);
    void addPendingRow();
    void setPosition(int x, int y);
    void setButton(const char* left, const char* right);
    bool recording() const;

    Parts p_;
    Links links_;
    int lastKey_ = 0;  ///< -1: the next key starts the step's text afresh
    std::int64_t lastStepTime_ = 0;
    int downX_ = 0, downY_ = 0, lastButton_ = 0;
    bool buttonHeld_ = false;
    Wait wait_ = Wait::None;
    std::int64_t waitEnds_ = 0;
    std::unique_ptr<Timer> waitTimer_;
    /// The click's wait is over, but the user was typing after it: its step takes the keys
    /// until the next action completes it.
    bool clickTakesKeys_ = false;
    /// The press just seen made no step (it came within a double click's time, or it was the
    /// double click's second press): its release makes none either.
    bool releaseIgnored_ = false;
    int pointerX_ = -1, pointerY_ = -1;  ///< where the last mouse event was, -1: none yet
    /// Keys seen going down in this recording: the release of a key held when it began (the
    /// Enter that closed its notice) is not the user's typing.
    std::set<int> keysDown_;
    bool recovering_ = false;
};

}  // namespace quorvin
