// A small X client for the tests: opens a window with a given title and logs every pointer,
// button and key event it receives, one line each, flushed at once:
//   quorvin-test-client <title> <x> <y> <width> <height> <log file>
// Lines: "key press <keysym> <state>", "key release ...", "button press <n> <x> <y>",
// "button release ...", "motion <x> <y>" (root coordinates). It ends when asked to close.
// With QUORVIN_CLIENT_TIMES set, button and motion lines end in the server's time of the
// event, in ms, and key lines in the server's time and the time the client read the event
// (ms of CLOCK_MONOTONIC, the server's clock on Linux, to the microsecond).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s title x y width height logfile\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    FILE* log = std::fopen(argv[6], "w");
    if (!log) return 1;
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const unsigned w = static_cast<unsigned>(std::atoi(argv[4]));
    const unsigned h = static_cast<unsigned>(std::atoi(argv[5]));
    const Window win = XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, w, h, 0, 0,
                                           WhitePixel(d, DefaultScreen(d)));
    XStoreName(d, win, argv[1]);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = x;
    hints.y = y;
    hints.width = static_cast<int>(w);
    hints.height = static_cast<int>(h);
    XSetWMNormalHints(d, win, &hints);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, win, &deleteWindow, 1);
    XSelectInput(d, win,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                     PointerMotionMask | StructureNotifyMask);
    XMapWindow(d, win);
    XFlush(d);
    const bool times = std::getenv("QUORVIN_CLIENT_TIMES") != nullptr;
    std::fprintf(log, "ready\n");
    std::fflush(log);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
            case KeyPress:
            case KeyRelease: {
                const KeySym sym = XLookupKeysym(&e.xkey, 0);
                const char* name = XKeysymToString(sym);
                std::fprintf(log, "key %s %s %u", e.type == KeyPress ? "press" : "release",
                             name ? name : "?", e.xkey.state);
                if (times) std::fprintf(log, " %lu %.3f", e.xkey.time, monotonicMs());
                std::fputc('\n', log);
                break;
            }
            case ButtonPress:
            case ButtonRelease:
                std::fprintf(log, "button %s %u %d %d", e.type == ButtonPress ? "press" : "release",
                             e.xbutton.button, e.xbutton.x_root, e.xbutton.y_root);
                if (times) std::fprintf(log, " %lu", e.xbutton.time);
                std::fputc('\n', log);
                break;
            case MotionNotify:
                std::fprintf(log, "motion %d %d", e.xmotion.x_root, e.xmotion.y_root);
                if (times) std::fprintf(log, " %lu", e.xmotion.time);
                std::fputc('\n', log);
                break;
            case ClientMessage:
                if (static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
                    std::fprintf(log, "closed\n");
                    std::fclose(log);
                    XCloseDisplay(d);
                    return 0;
                }
                break;
            default:
                break;
        }
        // A burst is written in a few blocks; each event is in the file once it is read.
        if (!times || XPending(d) == 0) std::fflush(log);
    }
}
