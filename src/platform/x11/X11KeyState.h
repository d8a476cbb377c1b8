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
/// the last query, from XInput2 raw key events. The program's own synthesized keys are told
/// apart by matching the XTEST keyboard's raw events against the keys the program sent, in
/// order; everything else is the user's, including keys tapped while a text was typed.
/// The pointer's raw motion is listened to as well, so that a watcher of the pointer learns
/// when it moves without asking. While the program rests it listens to less (see rest()).
class X11KeyState {
  public:
    explicit X11KeyState(Display* display);

    /// False when the server has no XInput2: then only the keys down at a query are seen.
    bool listening() const { return xiOpcode_ >= 0; }
    /// Notes a key event the program sent through XTest, so that its raw event is not taken
    /// for the user's.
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
    /// Whether the pointer's raw motion is listened to (at first it is).
    void listenToMotion(bool on);

    /// Listens as the program does while it rests, sending and recording nothing: to the
    /// keyboards' own keys (raw key events of every slave keyboard but XTest's), and of the
    /// keys synthesized through XTest only to those with the given codes, through a passive
    /// grab of the XTest keyboard, which gives such a key (and any XTest key sent while it is
    /// held) to this program alone. Any other program's XTest typing then costs the server
    /// no event for this program. Called again, it takes the new codes. False when it cannot
    /// (no XInput2, or another client holds a grab of one of the keys): then every key is
    /// listened to, as before.
    bool rest(const std::vector<unsigned>& watchedKeycodes);
    /// Listens to every key again, the program's own told apart: before the program sends.
    void listenToEveryKey();
    /// Whether it listens as at rest now.
    bool resting() const { return resting_; }

  private:
    struct SentKey {
        unsigned keycode;
        bool press;
    };
    void readEvents();
    void handleRaw(int sourceDevice, unsigned keycode, bool press, bool repeat);
    bool isOwn(int sourceDevice, unsigned keycode, bool press);
    void handleEvent(XEvent& e);
    int findXtestKeyboard() const;
    /// The slave keyboards the user types on (all but XTest's), attached to a master.
    void findKeyboards();
    void selectEvents();
    bool grab(unsigned keycode);
    void ungrab(unsigned keycode);

    Display* display_;
    int xiOpcode_ = -1;
    int xtestKeyboard_ = -1;  // the device XTest keys come from, -1 when unknown
    bool motion_ = true;
    bool resting_ = false;
    std::vector<int> keyboards_;       // the user's keyboards, listened to one by one at rest
    std::vector<unsigned> grabbed_;    // keycodes grabbed on the XTest keyboard
    std::deque<SentKey> sent_;         // own keys whose raw events have not come back yet
    std::array<bool, 256> ownDown_{};  // by keycode: keys the program holds down
    std::array<bool, 256> down_{};     // by virtual-key code
    std::array<bool, 256> pressedSince_{};
    std::function<void(XEvent&)> otherEvents_;
    std::function<void(InputChange)> changes_;
};

}  // namespace quorvin::x11
