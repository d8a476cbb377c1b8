#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/KeyGrabs.h"

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

class X11KeyState;

/// Hot keys on X11: each combination is a passive XInput2 grab of its key on the root
/// window, for the master keyboards (so every keyboard, one plugged in later too), with its
/// modifiers together with each combination of the lock modifiers (CapsLock, and the
/// modifiers that hold NumLock and ScrollLock in the modifier map). A combination that
/// another client grabs already, with a core grab or an XInput2 one, is not grabbed at all.
/// The grab's key events come through the key state's reading of the connection. While a
/// combination is held its grab is active and every key comes to this program, until the
/// program sends a key of its own: the grab ends then, so that the key (a script the hot key
/// started) goes to the window with the focus, and the hot key's release is still told.
class X11KeyGrabs : public KeyGrabs {
  public:
    /// listening: whether the server has XInput2 (without it nothing can be grabbed).
    X11KeyGrabs(Display* display, X11KeyState& keys, bool listening);
    ~X11KeyGrabs() override;

    GrabResult grab(int id, const KeyCombo& combo) override;
    void ungrab(int id) override;
    void setListener(std::function<void(int id, bool pressed)> listener) override {
        listener_ = std::move(listener);
    }
    /// The keyboard map or the modifier map changed (a new layout, a new keyboard): each
    /// combination is grabbed again on the key and modifiers that make it now. One that
    /// another client holds by then, or whose key the layout lacks, stays ungrabbed until a
    /// later change brings it back.
    void keymapChanged();

  private:
    /// A grab on the server: a keycode with every modifier mask it is grabbed with.
    struct Grab {
        unsigned keycode = 0;  // 0: nothing grabbed
        std::vector<unsigned> masks;
        friend bool operator==(const Grab&, const Grab&) = default;
    };
    struct Entry {
        KeyCombo combo;
        Grab grab;
        unsigned modifiers = 0;  // the combination's own, without the locks
        bool down = false;       // pressed and not yet let go of
    };
    void readModifierMap();
    unsigned modifiersOf(const KeyCombo& combo) const;
    /// The grab that makes the combination on the keyboard now; keycode 0 when no key does.
    Grab grabFor(const KeyCombo& combo) const;
    /// Grabs every mask of the grab, or none when another client holds any of them.
    bool take(const Grab& grab);
    void release(const Grab& grab);
    void keyEvent(unsigned keycode, unsigned modifiers, bool press, bool repeat);
    void released(unsigned keycode);
    /// Every grab of the key was let go of (a taken key given back): its combinations'
    /// grabs are made again.
    void grabAgain(unsigned keycode);

    Display* display_;
    X11KeyState& keys_;
    bool listening_;
    unsigned alt_ = 0, super_ = 0, numLock_ = 0, scrollLock_ = 0;
    std::map<int, Entry> entries_;
    std::function<void(int, bool)> listener_;
};

}  // namespace quorvin::x11
