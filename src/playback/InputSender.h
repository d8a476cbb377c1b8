#pragma once

#include <set>

#include "platform/Desktop.h"

namespace quorvin {

/// Sends the run's keys and mouse buttons to the desktop and remembers which of them are
/// still held, so that the end of a run can let go of everything it pressed.
class InputSender {
  public:
    explicit InputSender(Desktop& desktop) : desktop_(desktop) {}

    Desktop& desktop() { return desktop_; }
    void key(int virtualKey, bool up);
    void mouse(unsigned flags, int x = 0, int y = 0);
    /// Releases every key and button the run pressed and did not release, so that a stopped
    /// run never leaves Shift, Ctrl or a mouse button down on the user's desktop.
    void releaseAll();
    /// Sends what the desktop holds back; a burst of keys ends with it.
    void flush() { desktop_.flush(); }

    const std::set<int>& heldKeys() const { return keys_; }

  private:
    Desktop& desktop_;
    std::set<int> keys_;
    bool left_ = false, right_ = false;
};

}  // namespace quorvin
