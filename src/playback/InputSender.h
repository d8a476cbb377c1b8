#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/Desktop.h"

namespace quorvin {

/// The run's one door to the desktop: it sends the keys, buttons and pointer moves, carries
/// out window commands, and remembers which keys and buttons are still held, so that the end
/// of a run can let go of everything it pressed.
class InputSender {
  public:
    explicit InputSender(Desktop& desktop) : desktop_(desktop) {}

    /// The pointer's position in screen pixels.
    Point pointer() { return desktop_.cursorPos(); }
    /// Puts the pointer on a pixel of the screen at once.
    void warpPointer(Point p) { desktop_.setCursorPos(p); }
    Size screenSize() { return desktop_.screenSize(); }
    /// Whether the desktop can do what a feature of the run needs.
    bool can(Capability capability) const { return desktop_.capabilities().has(capability); }
    /// Whether a key of the layout types the character, without a key bound for it.
    bool layoutTypes(char32_t c) { return desktop_.layoutTypes(c); }
    /// Types one character as itself (nothing stays held).
    void typeCharacter(char32_t c) { desktop_.typeCharacter(c); }
    /// Tells the desktop every character of the burst to come.
    void prepareTyping(std::u32string_view characters) { desktop_.prepareTyping(characters); }
    /// Carries out a window command text on the window it names.
    /// false: no window has the command's caption.
    bool windowCommand(const std::string& text, std::int16_t x, std::int16_t y);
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
