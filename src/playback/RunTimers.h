#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/EventLoop.h"

namespace quorvin {

class Desktop;
class Dialogs;
class MainState;
class StepList;
class StepOps;
struct Options;
struct RunState;

/// The main window's timers that watch the keyboard and the pointer: the stop key, the hot
/// keys F10 (pause), F11 (next row) and F12 (store the pointer position), the Mouse-Saver and
/// the pointer position display.
class RunTimers {
  public:
    struct Parts {
        EventLoop& loop;
        Desktop& desktop;
        Dialogs& dialogs;
        MainState& state;
        StepList& steps;
        StepOps& ops;
        const Options& options;
        RunState& run;
    };
    /// stop is STOP's click; recordClick is RECORD's (ends a recording), may be empty.
    RunTimers(Parts parts, std::function<void()> stop, std::function<void()> recordClick);

    Timer& stopTimer() { return *stopKeyTimer_; }
    Timer& hotkeyTimer() { return *hotKeyTimer_; }
    Timer& shiftNextTimer() { return *nextRowTimer_; }
    Timer& mouseSaverTimer() { return *mouseSaver_; }

    /// A run starts: the stop key is watched, F11 rests, and keys pressed before the run
    /// (Escape closing a menu, say) do not act in it.
    void runStarted();
    /// A run ended: the stop key rests, and F11 works again without acting on the presses
    /// made while it rested.
    void runEnded();
    /// Stops the three keyboard timers; the returned function puts each back as it was.
    std::function<void()> suspendKeyboardTimers();

    // The ticks, one per timer.
    void stopTick();
    void hotkeyTick();
    void shiftNextTick();
    void mouseSaverTick();
    void cursorTick();

  private:
    bool pressed(int virtualKey);
    /// Forgets that the keys were pressed since they were last looked at.
    void forgetPresses(std::initializer_list<int> virtualKeys);

    Parts p_;
    std::function<void()> stop_, recordClick_;
    std::unique_ptr<Timer> stopKeyTimer_, hotKeyTimer_, nextRowTimer_, mouseSaver_, pointerTimer_;
};

}  // namespace quorvin
