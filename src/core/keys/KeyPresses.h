#pragma once

#include <array>
#include <cstdint>

namespace quorvin {

class Desktop;

/// The presses of a few keys as a watcher acts on them (a hot key, the stop key): what the
/// desktop's key state says, except that a key whose presses were forgotten while it was
/// down counts again only once it is let go of and pressed anew. A key held from a recording
/// or from before a run so never acts after it. On a desktop that cannot hear other windows'
/// keys (no Capability::GlobalKeyState) it never asks, and no key is ever pressed.
class KeyPresses {
  public:
    explicit KeyPresses(Desktop& desktop);

    /// Bit 15 when the key is down now, bit 0 when it was pressed since it was last looked
    /// at; 0 for a key still held since its presses were forgotten.
    std::uint16_t state(int virtualKey);
    /// Forgets the presses made so far, the key held down now included.
    void forget(int virtualKey);

  private:
    Desktop& desktop_;
    bool watches_;                        // the desktop's key state hears every window's keys
    std::array<bool, 256> heldBefore_{};  // by virtual-key code: down when forgotten, since
};

}  // namespace quorvin
