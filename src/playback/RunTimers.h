#pragma once

#include <functional>
#include <memory>

#include "core/startup/Collaborators.h"
#include "core/keys/KeyPresses.h"
#include "core/base/WakingTimer.h"

namespace quorvin {

class Desktop;
class RunMode;
class HotKeys;
struct Options;
struct RunState;

/// The timers a run needs: the stop key, which ends a run (and a recording) from anywhere on
/// the desktop, and the Mouse-Saver, which holds a run back while the user moves the mouse.
/// They tell the editing hot keys when a run starts and ends and while a text is typed. The
/// stop key goes to this program alone during a run or a recording, typed texts included.
/// The stop key's timer sleeps while no key changes, on a desktop that tells.
class RunTimers : public StopKeyWatch {
  public:
    struct Parts {
        EventLoop& loop;
        Desktop& desktop;
        const RunMode& mode;
        const Options& options;
        RunState& run;
        HotKeys& hotKeys;
    };
    /// stop is STOP's click; recording is RECORD's (the stop key ends a recording through
    /// it), none without a recorder.
    RunTimers(Parts parts, std::function<void()> stop, RecordControl* recording);

    WakingTimer& stopTimer() { return *stopKeyTimer_; }
    Timer& mouseSaverTimer() { return *mouseSaver_; }

    /// A run starts: the stop key is watched and goes to this program alone, F11 rests, and
    /// keys pressed before the run (Escape closing a menu, say), or held since, do not act
    /// in it.
    void runStarted();
    /// A run ended: the stop key rests, goes where it always goes again, and the hot keys
    /// work as before the run.
    void runEnded();
    /// A recording starts (on: the stop key is watched and taken as in a run, and a press
    /// before it does not end it) or ends (off).
    void watchStopKey(bool on) override;
    /// Stops every timer that watches the keyboard; the returned function puts each back as
    /// it was, and looks at the stop key at once.
    std::function<void()> suspendKeyboardTimers();

    // The ticks, one per timer.
    void stopTick();
    void mouseSaverTick();

  private:
    bool pressed(int virtualKey);
    /// Gives the stop key to this program alone (on) or back (off), once each.
    void takeStopKey(bool on);

    Parts p_;
    std::function<void()> stop_;
    RecordControl* recording_;
    KeyPresses presses_;
    std::unique_ptr<WakingTimer> stopKeyTimer_;
    int takenStopKey_ = 0;  // the stop key taken now, 0 for none
    std::unique_ptr<Timer> mouseSaver_;
};

}  // namespace quorvin
