#pragma once

#include <string>

#include "core/startup/Collaborators.h"

namespace quorvin {

class UndoHistory;

class StepList;
class ControlsState;
class StatusPanels;
class WindowState;
class RunMode;
struct RunState;
struct Options;
class Settings;
class ScriptStore;
class StatusLine;
class ErrorLog;
class Dialogs;
class EventLoop;
class Pointer;
class Keystrokes;
class Waiter;
class Rnd;
class InputSender;
class RunTimers;

/// START and STOP: playing the checked steps of the list, pass after pass while REPEAT is on.
/// A run may also play a script other than the window's list (a hot key's file): then the
/// window's rows, their selection, the step counter and Data.dat stay as they are.
class Runner : public RunControl {
  public:
    struct Parts {
        StepList& steps;
        StatusPanels& panels;
        ControlsState& controls;
        WindowState& window;
        RunMode& mode;
        RunState& run;
        const Options& options;
        Settings& settings;
        ScriptStore& store;  ///< saves the list before a run
        StatusLine& status;
        ErrorLog& log;
        Dialogs& dialogs;
        EventLoop& loop;
        const std::string& title;  ///< the message boxes' caption
        Pointer& pointer;
        Keystrokes& keys;
        Waiter& waiter;
        Rnd& rnd;
        InputSender& input;
        RunTimers& timers;
        UndoHistory& history;  ///< rests while the run changes the list
    };
    explicit Runner(Parts parts) : p_(parts), list_(&parts.steps) {}

    /// play()'s passes: until STOP or the stop key ends the run.
    static constexpr int kUntilStopped = 0;

    /// START: plays the script; returns when the run has ended. The error label is
    /// "StartButton".
    void start() override;
    /// Plays the script, a list that is not the window's, as START plays the window's:
    /// passes passes (1 or more), or kUntilStopped; REPEAT is not asked. Returns when the
    /// run has ended; nothing when a run or a recording is going on. The error label is
    /// "StartButton".
    void play(StepList& script, int passes);
    /// STOP: asks the run to end and gives the window back to the user. The error label is
    /// "StopButton".
    void stop();
    bool running() const { return running_; }
    /// The row being played, -1 between runs.
    int currentRow() const { return activeRow_; }

  private:
    static constexpr int kFollowRepeat = -1;  // START: pass after pass while REPEAT is on
    void run(StepList& list, int passCount);
    bool playsWindowList() const { return list_ == &p_.steps; }
    void backToWindowList();
    /// Whether the run goes on after the number of passes played.
    bool morePasses(int played) const;
    bool buttonsBalanced();
    void lockWindow();
    void passes();
    void playRow(int row);
    void stepLoop(int row, std::int16_t repeat, std::int16_t cellX, std::int16_t cellY);
    std::int16_t coordinate(int row, int column);
    double delayPart(int row, int column);
    void countClick();
    void endOfRun();

    Parts p_;
    StepList* list_;  // the list the run plays: the window's but for play()
    int passes_ = kFollowRepeat;
    bool running_ = false;
    int activeRow_ = -1;        // the row whose Repeat cell counts down
    std::string activeRepeat_;  // that cell's text before the run
};

}  // namespace quorvin
