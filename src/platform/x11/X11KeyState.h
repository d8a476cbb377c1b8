#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Desktop.h"

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace quorvin::x11 {

/// The keyboard as the user works it: which keys are down now and which were pressed since
/// the last query, from XInput2 raw key events of every keyboard, other programs' XTest keys
/// included, followed to their release. Listening takes no key from anyone. The program's
/// own synthesized keys are told apart by matching the XTEST keyboard's raw events against
/// the keys the program sent, in order; everything else is the user's, including keys tapped
/// while a text was typed. The pointer's raw motion is listened to as well, so that a watcher
/// of the pointer learns when it moves without asking. Keys the program is given (take())
/// come to it alone.
class X11KeyState {
  public:
    explicit X11KeyState(Display* display);

    /// False when the server has no XInput2: then only the keys down at a query are seen.
    bool listening() const { return xiOpcode_ >= 0; }
    /// Notes a key event the program is about to send through XTest, so that its raw event is
    /// not taken for the user's. A press of a taken key is let through to the window with the
    /// focus (the key is given back until the program lets go of it).
    void sent(unsigned keycode, bool press);
    /// Bit 15 when the key is down now, bit 0 when the user pressed it since the last query
    /// of that key; keycode is the key's code, used when the server has no XInput2.
    std::uint16_t query(int virtualKey, unsigned keycode);
    /// Reads the events that have come in; those that are not raw key events go to
    /// otherEvents.
    void pump() { readEvents(); }
    void setOtherEvents(std::function<void(XEvent&)> handler) { otherEvents_ = std::move(handler); }
    /// Told of every key the user presses or lets go of, and of every move of the pointer
    /// (raw motion of any device, the program's own moves too), as the events are read.
    void setChanges(std::function<void(InputChange)> handler) { changes_ = std::move(handler); }
    /// Told of the key events a grab of this program brings (a taken key's, a hot key's):
    /// the key's code, the modifiers in effect, press or release, and whether a press is the
    /// key's autorepeat.
    void setGrabbedKeys(
        std::function<void(unsigned keycode, unsigned modifiers, bool press, bool repeat)>
            handler) {
        grabbedKeys_ = std::move(handler);
    }
    /// Told of each key let go of, whoever's window gets the release (a grab ended early
    /// gives it to the focus).
    void setReleases(std::function<void(unsigned keycode)> handler) {
        releases_ = std::move(handler);
    }
    /// Another grab of this program is active since the press of this key (a hot key's):
    /// like a taken key's, it ends before the program's next key, which goes to the window
    /// with the focus.
    void grabActivated(unsigned keycode) { activeGrabKey_ = keycode; }
    /// Told when every grab of the key by this program was let go of (a taken key given
    /// back), so that another grab of it (a hot key's) is made again.
    void setGrabsLost(std::function<void(unsigned keycode)> handler) {
        grabsLost_ = std::move(handler);
    }
    /// Grabs a taken key again, after another grab of its code by this program was let go
    /// of: that takes the taken key's grab with it for that grab's modifiers.
    void retake(unsigned keycode);
    /// Whether the pointer's raw motion is listened to (at first it is).
    void listenToMotion(bool on);

    /// The keys with these codes, with any modifiers, go to this program alone, from every
    /// keyboard, until take() is called without them (a passive grab of the master keyboards,
    /// which leaves the keyboards attached: a modifier held with such a key is let go of as
    /// always). A key another client holds a grab of stays with that client. A press that
    /// made the grab active keeps its key with this program until the key is let go of.
    void take(const std::vector<unsigned>& keycodes);
    /// The codes taken now.
    const std::vector<unsigned>& taken() const { return taken_; }

  private:
    struct SentKey {
        unsigned keycode;
        bool press;
    };
    void readEvents();
    void handleRaw(int sourceDevice, unsigned keycode, bool press, bool repeat);
    bool isOwn(int sourceDevice, unsigned keycode, bool press);
    void handleEvent(XEvent& e);
    void findXtestKeyboard();
    void selectEvents();
    bool grab(unsigned keycode);
    bool grabKeycode(unsigned keycode);
    void ungrab(unsigned keycode);
    bool isTaken(unsigned keycode) const;

    Display* display_;
    int xiOpcode_ = -1;
    int xtestKeyboard_ = -1;   // the device XTest keys come from, -1 when unknown
    int masterKeyboard_ = -1;  // the master keyboard it is attached to
    bool motion_ = true;
    std::vector<unsigned> taken_;      // keycodes given to this program
    std::vector<unsigned> grabbed_;    // those of them grabbed now (not lent to the focus)
    unsigned activeGrabKey_ = 0;       // a grabbed key held down by another: the grab is on
    std::deque<SentKey> sent_;         // own keys whose raw events have not come back yet
    std::array<bool, 256> ownDown_{};  // by keycode: keys the program holds down
    std::array<bool, 256> down_{};     // by virtual-key code
    std::array<bool, 256> pressedSince_{};
    std::function<void(XEvent&)> otherEvents_;
    std::function<void(InputChange)> changes_;
    std::function<void(unsigned, unsigned, bool, bool)> grabbedKeys_;
    std::function<void(unsigned)> releases_;
    std::function<void(unsigned)> grabsLost_;
};

}  // namespace quorvin::x11
