#include "platform/x11/XErrorTrap.h"

#include <X11/Xlib.h>

#include <atomic>

namespace quorvin::x11 {

namespace {

// The handler is the whole process's: the capture's thread may meet it too.
std::atomic<int> trappedError{0};

int trapError(Display*, XErrorEvent* error) {
    trappedError.store(error->error_code);
    return 0;
}

}  // namespace

bool withoutError(Display* display, const std::function<void()>& requests) {
    XSync(display, False);  // errors of earlier requests go to the usual handler
    trappedError.store(0);
    const auto previous = XSetErrorHandler(trapError);
    requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return trappedError.load() == 0;
}

}  // namespace quorvin::x11
