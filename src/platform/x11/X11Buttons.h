#pragma once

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

    /// Sends the press or the release of button 1 to 5 and returns once the server has
    /// handled it: the pointer's button shows the new state, or it cannot (another mouse
    /// holds the button down), or the pointer stayed frozen for a long time (a client that
    /// never lets it go).
    void send(unsigned button, bool press);

  private:
    /// The buttons and modifiers of the pointer, as the server has handled its events.
    unsigned pointerState();
    /// A pointer device other than the program's own (XTest) holds the button down.
    bool heldElsewhere(unsigned button);

    Display* display_;
};

}  // namespace quorvin::x11
