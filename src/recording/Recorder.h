#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/Hooks.h"

namespace quorvin {

class Desktop;
class Dialogs;
class ErrorGuard;
class ErrorLog;
class EventLoop;
class HotKeys;
class InputHook;
class MainState;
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
class Recorder : public HookReceiver {
  public:
    struct Parts {
        EventLoop& loop;
        Desktop& desktop;
        Dialogs& dialogs;
        MainState& state;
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
    /// What the recorder asks of the parts above it.
    struct Links {
        std::function<void()> saveScript;          ///< the toolbar's Save
        std::function<void()> checkRecordedTexts;  ///< balances the keys of every row's text
        std::function<void(bool)> watchStopKey;    ///< the stop key timer on (forgetting
                                                   ///< earlier presses) or off
    };
    Recorder(Parts parts, Links links);

    /// RECORD's click: starts a recording, or ends the one going on.
    void recordButton();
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
    /// Completes the current step and moves to the next one.
    void selNext();
    void clickRoutine();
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
    bool doubleClicked_ = false, buttonHeld_ = false;
    /// Keys seen going down in this recording: the release of a key held when it began (the
    /// Enter that closed its notice) is not the user's typing.
    std::set<int> keysDown_;
    int recordingNumber_ = 0;  ///< counts the starts: a late click of an ended one is dropped
    bool recovering_ = false;
};

}  // namespace quorvin
