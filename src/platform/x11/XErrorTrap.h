#pragma once

#include <functional>

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// Makes the requests and waits for the server's answer; false when the server refused any
/// of them with an error. Xlib's own handler would end the program, so requests that can
/// fail through no fault of the program's (a device that went away) go through here.
bool withoutError(Display* display, const std::function<void()>& requests);

}  // namespace quorvin::x11
