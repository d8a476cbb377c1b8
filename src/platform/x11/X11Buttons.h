#pragma once

#include <array>

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// The program's mouse buttons, pressed and released through XTest, each event handled by the
/// server before the caller sends anything more. A window manager that focuses and raises a
/// window on a press holds the pointer frozen until it lets the press through to the window;
/// what comes meanwhile waits in the server, and a move sent then overtakes a waiting release
/// (the release arrives at the move's place: a drag, not a click) or makes the button events
/// get lost. The wait lasts as long as the window manager takes, however busy the machine.
class X11Buttons {
  public:
    explicit X11Buttons(Display* display);

    /// Sends the press or the release of the mouse's button 1 to 5 (as the pointer's mapping
    /// makes it) and returns once the server has handled it: the pointer's button shows the
    /// new state, or it cannot (another mouse holds the button down, or the mapping disables
    /// the button). False when the pointer stayed frozen for a long time instead (a client
    /// that never lets it go) and the wait gave up.
    bool send(unsigned button, bool press);
    /// The pointer's button mapping changed: read it again before the next button.
    void mappingChanged();

  private:
    /// The button the pointer shows for the mouse's button (0 for none), as the mapping makes
    /// it: a left-handed mouse's button 1 is button 3.
    unsigned logicalOf(unsigned button);
    /// The buttons and modifiers of the pointer, as the server has handled its events.
    unsigned pointerState();
    /// A pointer device other than the program's own (XTest) holds the button down.
    bool heldElsewhere(unsigned button);

    Display* display_;
    std::array<unsigned char, 256> map_{};  ///< the mouse's buttons' numbers on the pointer
    int mapped_ = 0;                        ///< buttons in map_; 0 until read
};

}  // namespace quorvin::x11
