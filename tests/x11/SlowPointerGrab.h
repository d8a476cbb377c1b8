#pragma once

#include <atomic>
#include <chrono>
#include <thread>

typedef struct _XDisplay Display;

namespace quorvin::test {

/// A window manager that takes its time to let a click through: on a connection of its own
/// it holds a grab of every button on the root window that freezes the pointer at each press
/// and lets the press go on to the windows below after `delay`. Meanwhile whatever else comes
/// from the pointer waits in the server, as it does behind a busy window manager's
/// click-to-focus grab.
class SlowPointerGrab {
  public:
    explicit SlowPointerGrab(std::chrono::milliseconds delay);
    ~SlowPointerGrab();
    /// The grab is in place (false when the server refused it).
    bool active() const { return active_; }
    /// How many presses it held.
    int held() const { return held_; }

  private:
    void serve();

    Display* display_;
    std::chrono::milliseconds delay_;
    bool active_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> held_{0};
    std::thread thread_;
};

}  // namespace quorvin::test
