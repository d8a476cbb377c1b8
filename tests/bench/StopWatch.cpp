// An observer for the stop latency benchmark, apart from the program it watches: prints the
// milliseconds, by the X server's own clock, from the next key press anyone makes to the
// moment the given window leaves the minimised state (WM_STATE Normal).
//   quorvin-stop-watch <window id>
// It prints "ready" once it listens, so that the key is sent only after that.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool normalState(Display* d, Window w, Atom wmState) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool ok = XGetWindowProperty(d, w, wmState, 0, 2, False, wmState, &type, &format, &count,
                                       &after, &data) == Success &&
                    data && count >= 1 && format == 32;
    const bool normal = ok && reinterpret_cast<long*>(data)[0] == NormalState;
    if (data) XFree(data);
    return normal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const Window w = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(d, "XInputExtension", &opcode, &event, &error)) return 1;
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    XIEventMask events{XIAllMasterDevices, sizeof mask, mask};
    XISelectEvents(d, DefaultRootWindow(d), &events, 1);
    XSelectInput(d, w, PropertyChangeMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    Time pressed = 0;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.xcookie.type == GenericEvent && e.xcookie.extension == opcode &&
            XGetEventData(d, &e.xcookie)) {
            if (!pressed) pressed = static_cast<const XIRawEvent*>(e.xcookie.data)->time;
            XFreeEventData(d, &e.xcookie);
        } else if (e.type == PropertyNotify && e.xproperty.atom == wmState && pressed &&
                   normalState(d, w, wmState)) {
            std::printf("%lu\n", e.xproperty.time - pressed);
            return 0;
        }
    }
}
