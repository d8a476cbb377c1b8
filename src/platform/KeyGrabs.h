#pragma once

#include <functional>

namespace quorvin {

/// A key together with the modifiers that must be held with it: a hot key. The key is a
/// virtual-key code (platform/VirtualKeys.h); the lock keys (NumLock, CapsLock, ScrollLock)
/// are never part of it.
struct KeyCombo {
    int key = 0;
    bool ctrl = false, alt = false, shift = false, super = false;
    friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

/// What became of a grab.
enum class GrabResult {
    Grabbed,     ///< the combination now comes to this program alone
    Taken,       ///< another program holds it: nothing was grabbed
    Unsupported  ///< this desktop cannot give a combination to one program
};

/// Combinations given to this program alone, from every keyboard and whatever the lock keys
/// say, while every other key (the same key with other modifiers too) goes where it always
/// went. Grabs follow a change of the keyboard layout and a keyboard plugged in.
class KeyGrabs {
  public:
    virtual ~KeyGrabs() = default;
    /// Grabs the combination under the id; an id grabbed again is moved to the new one.
    /// Taken or Unsupported leave the id with nothing grabbed (Unsupported also when no key
    /// of the keyboard makes the combination's key); a combination the program grabbed
    /// already under another id moves to this one.
    virtual GrabResult grab(int id, const KeyCombo& combo) = 0;
    /// Lets the combination of the id go again; an unknown id is passed over.
    virtual void ungrab(int id) = 0;
    /// Told of each press of a grabbed combination (pressed true; a key's autorepeat is not
    /// a press) and of the release of its key (pressed false), on the program's thread.
    virtual void setListener(std::function<void(int id, bool pressed)> listener) = 0;
};

}  // namespace quorvin
