#include "platform/x11/XErrorTrap.h"

#include <X11/Xlib.h>

namespace quorvin::x11 {

namespace {

int trappedError = 0;

int trapError(Display*, XErrorEvent* error) {
    trappedError = error->error_code;
    return 0;
}

}  // namespace

bool withoutError(Display* display, const std::function<void()>& requests) {
    XSync(display, False);  // errors of earlier requests go to the usual handler
    trappedError = 0;
    const auto previous = XSetErrorHandler(trapError);
    requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return trappedError == 0;
}

}  // namespace quorvin::x11
