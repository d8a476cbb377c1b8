#include "core/keys/KeyPresses.h"

#include "platform/Desktop.h"

namespace quorvin {

KeyPresses::KeyPresses(Desktop& desktop)
    : desktop_(desktop), watches_(desktop.capabilities().has(Capability::GlobalKeyState)) {}

std::uint16_t KeyPresses::state(int virtualKey) {
    if (!watches_) return 0;
    const std::uint16_t state = desktop_.asyncKeyState(virtualKey);
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(heldBefore_.size())) return state;
    bool& held = heldBefore_[static_cast<std::size_t>(virtualKey)];
    if (!held) return state;
    // Pressed since it was forgotten: it was let go of in between. Up: it no longer is held.
    if ((state & 1) || !(state & 0x8000)) held = false;
    return held ? 0 : state;
}

void KeyPresses::forget(int virtualKey) {
    if (!watches_) return;
    const std::uint16_t state = desktop_.asyncKeyState(virtualKey);
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(heldBefore_.size())) return;
    heldBefore_[static_cast<std::size_t>(virtualKey)] = (state & 0x8000) != 0;
}

}  // namespace quorvin
