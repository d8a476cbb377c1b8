#include "playback/InputSender.h"

#include "playback/WindowCommands.h"

namespace quorvin {

bool InputSender::windowCommand(const std::string& text, std::int16_t x, std::int16_t y) {
    return quorvin::windowCommand(desktop_, text, x, y);
}

void InputSender::key(int virtualKey, bool up) {
    desktop_.keyEvent(virtualKey, up);
    if (up)
        keys_.erase(virtualKey);
    else
        keys_.insert(virtualKey);
}

void InputSender::mouse(unsigned flags, int x, int y) {
    desktop_.mouseEvent(flags, x, y);
    // A combined down and up leaves the button as it was before the event.
    if ((flags & MouseFlag::LeftDown) && !(flags & MouseFlag::LeftUp))
        left_ = true;
    else if (flags & MouseFlag::LeftUp)
        left_ = false;
    if ((flags & MouseFlag::RightDown) && !(flags & MouseFlag::RightUp))
        right_ = true;
    else if (flags & MouseFlag::RightUp)
        right_ = false;
}

void InputSender::releaseAll() {
    while (!keys_.empty()) key(*keys_.rbegin(), true);
    if (left_) mouse(MouseFlag::LeftUp);
    if (right_) mouse(MouseFlag::RightUp);
    flush();
}

}  // namespace quorvin
