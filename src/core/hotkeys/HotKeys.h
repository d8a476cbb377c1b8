#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/Desktop.h"

#include "core/keys/KeyPresses.h"
#include "core/base/WakingTimer.h"

namespace quorvin {

class Desktop;
class Dialogs;
class StatusPanels;
class RunMode;
class StepList;
class StepOps;
class StatusLine;

/// The editing aids that watch the keyboard and the pointer from anywhere on the desktop:
/// F10 pauses (a run too), F11 moves on to the next row (adding one after the last), F12
/// writes the pointer's position into the selected rows, and the status bar shows where the
/// pointer is. They rest during a recording; F11 also during a run. They take no key from
/// the window with the focus, and a key pressed during a recording, or held from it, does
/// nothing after it. On a desktop that tells when the keys and the pointer change, their
/// timers sleep while nothing changes. On a desktop that cannot tell where the pointer is,
/// the panels stay as they are and F12 says so on the status bar.
class HotKeys {
  public:
    struct Parts {
        EventLoop& loop;
        Desktop& desktop;
        Dialogs& dialogs;
        StatusPanels& panels;
        const RunMode& mode;
        StepList& steps;
        StepOps& ops;
        StatusLine& status;
    };
    explicit HotKeys(Parts parts);

    WakingTimer& hotkeyTimer() { return *hotKeyTimer_; }
    WakingTimer& shiftNextTimer() { return *nextRowTimer_; }
    WakingTimer& pointerTimer() { return *pointerTimer_; }

    /// A run starts: F11 rests, and presses of F10, F11 and F12 made before it do not act.
    void runStarted();
    /// A run ended: F11 works again without acting on the presses made while it rested.
    void runEnded();
    /// Stops the two keyboard timers; the returned function puts each back as it was.
    std::function<void()> suspend();

    // The ticks, one per timer.
    void hotkeyTick();
    void shiftNextTick();
    void cursorTick();

  private:
    void inputChanged(InputChange change);
    /// F12: the pointer's position into every selected row.
    void storePointer();
    /// Whether the key was pressed; while it is held down the watching timer keeps ticking.
    bool pressed(int virtualKey, WakingTimer& watcher);
    /// Forgets the keys' presses so far, a key held down now included.
    void forgetPresses(std::initializer_list<int> virtualKeys);
    /// The timer, once on again after a recording turned it off, forgets the keys' presses.
    void forgetAfterRecording(WakingTimer& timer, std::initializer_list<int> keys,
                              bool& offForRecording);

    Parts p_;
    KeyPresses presses_;
    bool readsPointer_;  // the desktop tells where the pointer is
    bool hotKeysOffForRecording_ = false, nextRowOffForRecording_ = false;
    std::unique_ptr<WakingTimer> hotKeyTimer_, nextRowTimer_, pointerTimer_;
    Point pointer_{-1, -1};  // where the last tick saw the pointer
};

}  // namespace quorvin
