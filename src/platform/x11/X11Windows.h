#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace quorvin::x11 {

/// Other programs' top-level windows, through the window manager's EWMH properties.
class X11Windows {
  public:
    explicit X11Windows(Display* display);

    /// Client windows from the top of the stack to the bottom.
    std::vector<Window> topLevels() const;
    /// The caption the user sees, in UTF-8: _NET_WM_NAME, else WM_NAME decoded as its
    /// encoding says (STRING is Latin-1).
    std::string caption(Window w) const;
    Window active() const;
    bool exists(Window w) const;
    bool iconic(Window w) const;
    /// The outer frame in root coordinates, decorations included.
    bool frameRect(Window w, Rect& out) const;

    void activate(Window w);
    void iconify(Window w);
    void setMaximized(Window w, bool on);
    /// Moves the outer frame's top-left to the rectangle's, gives the frame its size, and
    /// puts the window at the bottom of the stack.
    void moveResizeToBottom(Window w, Rect frame);
    /// Asks the window manager to close the window, as its close button does.
    void close(Window w);

  private:
    Atom atom(const char* name) const;
    std::string readCaption(Window w) const;
    std::string decoded(const XTextProperty& text) const;
    std::vector<long> cardinals(Window w, const char* property) const;
    void clientMessage(Window w, const char* type, long l0, long l1 = 0, long l2 = 0, long l3 = 0,
                       long l4 = 0);

    Display* display_;
    Window root_;
};

}  // namespace quorvin::x11
