#include "SlowPointerGrab.h"

#include <X11/Xlib.h>
#include <poll.h>

#include "platform/x11/XErrorTrap.h"

namespace quorvin::test {

SlowPointerGrab::SlowPointerGrab(std::chrono::milliseconds delay)
    : display_(XOpenDisplay(nullptr)), delay_(delay) {
    if (!display_) return;
    active_ = x11::withoutError(display_, [&] {
        XGrabButton(display_, AnyButton, AnyModifier, DefaultRootWindow(display_), False,
                    ButtonPressMask | ButtonReleaseMask, GrabModeSync, GrabModeAsync, None, None);
    });
    if (active_) thread_ = std::thread([this] { serve(); });
}

SlowPointerGrab::~SlowPointerGrab() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (display_) XCloseDisplay(display_);
}

void SlowPointerGrab::serve() {
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    while (!stop_) {
        if (XPending(display_) == 0) {
            poll(&fd, 1, 20);
            continue;
        }
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type != ButtonPress) continue;
        ++held_;
        std::this_thread::sleep_for(delay_);
        // The press goes on as if this grab had not been there, to the window manager's
        // own grab and the window; the events that waited behind it follow.
        XAllowEvents(display_, ReplayPointer, CurrentTime);
        XFlush(display_);
    }
}

}  // namespace quorvin::test
