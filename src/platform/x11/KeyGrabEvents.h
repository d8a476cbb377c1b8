#pragma once

#include <X11/extensions/XInput2.h>

namespace quorvin::x11 {

/// What a passive key grab asks for: the key events it brings, and this program's raw key
/// events, which the server sends through an active grab instead of through the root
/// window's selection, so the key state goes on hearing them.
struct KeyGrabEvents {
    KeyGrabEvents() {
        XISetMask(bits, XI_KeyPress);
        XISetMask(bits, XI_KeyRelease);
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
    }
    KeyGrabEvents(const KeyGrabEvents&) = delete;
    KeyGrabEvents& operator=(const KeyGrabEvents&) = delete;

    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
};

}  // namespace quorvin::x11
