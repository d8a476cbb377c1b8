#include "platform/x11/X11KeyReaders.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "platform/x11/XErrorTrap.h"

namespace quorvin::x11 {

X11KeyReaders::X11KeyReaders(Display* display) : display_(display) {}

X11KeyReaders::~X11KeyReaders() {
    if (pinger_) XCloseDisplay(pinger_);
}

bool X11KeyReaders::openPinger() {
    if (pinger_) return true;
    pinger_ = XOpenDisplay(DisplayString(display_));
    if (!pinger_) return false;
    protocolsAtom_ = XInternAtom(pinger_, "WM_PROTOCOLS", False);
    pingAtom_ = XInternAtom(pinger_, "_NET_WM_PING", False);
    return true;
}

void X11KeyReaders::mark() {
    XSync(display_, False);
    marked_ = true;
    markedAt_ = Clock::now();
    asked_ = false;
    if (pinged_) stopListening();
    if (!openPinger()) return;
    const Window window = pingableFocus();
    if (!window) return;
    // The answer goes to the root window for the window manager: it is heard there (some
    // programs send it to the root's structure listeners, not its substructure's).
    XSelectInput(pinger_, DefaultRootWindow(pinger_), SubstructureNotifyMask | StructureNotifyMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocolsAtom_;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(pingAtom_);
    e.xclient.data.l[1] = ++token_;
    e.xclient.data.l[2] = static_cast<long>(window);
    // Sent after the server has handled the keys: it is behind them in the window's queue.
    if (withoutError(pinger_, [&] { XSendEvent(pinger_, window, False, NoEventMask, &e); })) {
        pinged_ = window;
        asked_ = true;
    } else {
        stopListening();  // the window went away meanwhile
    }
}

unsigned long X11KeyReaders::pingableFocus() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(pinger_, &focus, &revert);
    const Window root = DefaultRootWindow(pinger_);
    // The focus may be a window inside the program's top-level window, which says what it
    // answers.
    for (Window w = focus; w != None && w != PointerRoot && w != root;) {
        // A window of this process answers from the thread that waits here: never asked.
        if (answersPing(w)) return isOwn(w) ? None : w;
        Window rootOut = None, parent = None, *children = nullptr;
        unsigned count = 0;
        Status ok = 0;
        if (!withoutError(
                pinger_,
                [&] { ok = XQueryTree(pinger_, w, &rootOut, &parent, &children, &count); }) ||
            !ok) {
            return None;
        }
        if (children) XFree(children);
        w = parent;
    }
    return None;
}

bool X11KeyReaders::answersPing(unsigned long window) {
    Atom* protocols = nullptr;
    int count = 0;
    Status ok = 0;
    if (!withoutError(pinger_,
                      [&] { ok = XGetWMProtocols(pinger_, window, &protocols, &count); }) ||
        !ok) {
        return false;
    }
    const bool answers = std::find(protocols, protocols + count, pingAtom_) != protocols + count;
    if (protocols) XFree(protocols);
    return answers;
}

bool X11KeyReaders::isOwn(unsigned long window) {
    const Atom pidAtom = XInternAtom(pinger_, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    int status = BadImplementation;
    withoutError(pinger_, [&] {
        status = XGetWindowProperty(pinger_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                    &format, &count, &left, &data);
    });
    const bool own =
        status == Success && type == XA_CARDINAL && format == 32 && count == 1 &&
        *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(::getpid());
    if (data) XFree(data);
    return own;
}

void X11KeyReaders::readAnswers() {
    while (pinged_ && XPending(pinger_) > 0) {
        XEvent e;
        XNextEvent(pinger_, &e);
        if (e.type == ClientMessage && e.xclient.message_type == protocolsAtom_ &&
            static_cast<Atom>(e.xclient.data.l[0]) == pingAtom_ && e.xclient.data.l[1] == token_ &&
            static_cast<Window>(e.xclient.data.l[2]) == pinged_) {
            stopListening();
        }
    }
}

void X11KeyReaders::stopListening() {
    pinged_ = 0;
    XSelectInput(pinger_, DefaultRootWindow(pinger_), NoEventMask);
    XSync(pinger_, True);  // the root's events heard meanwhile are dropped
}

bool X11KeyReaders::haveRead(std::chrono::milliseconds atLeast) {
    if (!marked_) return true;
    const auto since = Clock::now() - markedAt_;
    if (since < atLeast) return false;
    if (!asked_) return since >= kHold;  // the hold time is all there is to go by
    if (pinged_) readAnswers();
    return !pinged_ || since >= kMostWait;
}

void X11KeyReaders::waitUntilRead(std::chrono::milliseconds atLeast) {
    while (!haveRead(atLeast)) {
        // Every answer that came is read: the next one wakes the wait.
        pollfd fd{pinged_ ? ConnectionNumber(pinger_) : -1, POLLIN, 0};
        ::poll(&fd, 1, 10);
    }
}

}  // namespace quorvin::x11
