#include "platform/x11/X11WindowOnScreen.h"

#include <X11/Xlib.h>

#include <thread>

#include "platform/x11/XErrorTrap.h"

namespace quorvin::x11 {

X11WindowOnScreen::X11WindowOnScreen(unsigned long window)
    : display_(XOpenDisplay(nullptr)), window_(window) {}

X11WindowOnScreen::~X11WindowOnScreen() {
    if (display_) XCloseDisplay(display_);
}

bool X11WindowOnScreen::waitUntilShown(std::chrono::milliseconds limit) {
    return waitFor(true, limit);
}

bool X11WindowOnScreen::waitUntilGone(std::chrono::milliseconds limit) {
    return waitFor(false, limit);
}

bool X11WindowOnScreen::waitUntilFocused(std::chrono::milliseconds limit) {
    if (!display_ || !window_) return false;
    return poll([this] { return focused(); }, limit);
}

bool X11WindowOnScreen::focused() {
    bool inside = false;
    withoutError(display_, [&] {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        const Window root = DefaultRootWindow(display_);
        for (Window w = focus; w != None && w != PointerRoot && w != root;) {
            if (w == window_) {
                inside = true;
                return;
            }
            Window parentRoot = None, parent = None;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, w, &parentRoot, &parent, &children, &count)) return;
            if (children) XFree(children);
            w = parent;
        }
    });
    return inside;
}

bool X11WindowOnScreen::waitFor(bool wanted, std::chrono::milliseconds limit) {
    if (!display_ || !window_) return !wanted;
    return poll([this, wanted] { return shown() == wanted; }, limit);
}

bool X11WindowOnScreen::poll(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::optional<bool> X11WindowOnScreen::shown() {
    bool mapped = false;
    // The window manager may take the frame down between two of these requests.
    const bool known = withoutError(display_, [&] {
        const Window root = DefaultRootWindow(display_);
        Window top = window_;
        for (;;) {
            Window parentRoot = None, parent = None;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, top, &parentRoot, &parent, &children, &count)) return;
            if (children) XFree(children);
            if (parent == root || parent == None) break;
            top = parent;
        }
        XWindowAttributes a{};
        if (XGetWindowAttributes(display_, top, &a)) mapped = a.map_state != IsUnmapped;
    });
    if (!known) return std::nullopt;
    return mapped;
}

}  // namespace quorvin::x11
