#pragma once

#include <chrono>
#include <functional>
#include <optional>

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// Whether one of the program's own windows stands on the screen as the X server sees it:
/// the window and the window manager's frame around it, looked at through a connection of
/// its own. A window the program has hidden may still stand there a moment, in its frame,
/// until the window manager has taken that down; meanwhile it catches what is aimed under it.
class X11WindowOnScreen {
  public:
    explicit X11WindowOnScreen(unsigned long window);
    ~X11WindowOnScreen();
    X11WindowOnScreen(const X11WindowOnScreen&) = delete;
    X11WindowOnScreen& operator=(const X11WindowOnScreen&) = delete;

    /// Waits, at most `limit`, until the window (or its frame) is shown: true when it is.
    bool waitUntilShown(std::chrono::milliseconds limit);
    /// Waits, at most `limit`, until neither the window nor its frame is shown any more:
    /// true when so. Anything sent to the server afterwards comes after that.
    bool waitUntilGone(std::chrono::milliseconds limit);
    /// Waits, at most `limit`, until the keyboard focus is in the window: true when it is.
    bool waitUntilFocused(std::chrono::milliseconds limit);

  private:
    /// Whether the window's frame (the child of the root that holds it) is mapped; nothing
    /// when the window went away while it was looked at.
    std::optional<bool> shown();
    /// Whether the focus is the window or one of its children.
    bool focused();
    bool waitFor(bool shown, std::chrono::milliseconds limit);
    /// Asks `done` every 2 ms until it says yes (true) or `limit` has passed (false).
    static bool poll(const std::function<bool()>& done, std::chrono::milliseconds limit);

    Display* display_;
    unsigned long window_;
};

}  // namespace quorvin::x11
