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
    explicit Runner(Parts parts) : p_(parts) {}

    /// START: plays the script; returns when the run has ended. The error label is
    /// "StartButton".
    void start() override;
    /// STOP: asks the run to end and gives the window back to the user. The error label is
    /// "StopButton".
    void stop();
    bool running() const { return running_; }
    /// The row being played, -1 between runs.
    int currentRow() const { return activeRow_; }

  private:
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
    bool running_ = false;
    int activeRow_ = -1;        // the row whose Repeat cell counts down
    std::string activeRepeat_;  // that cell's text before the run
};

}  // namespace quorvin
