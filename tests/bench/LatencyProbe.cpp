// Median time from a key synthesized by the x11 back end to its arrival at a client window,
// over 200 keys: quorvin-latency-probe
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/x11/X11Desktop.h"

using Clock = std::chrono::steady_clock;

int main() {
    auto desktop = quorvin::X11Desktop::open();
    Display* d = XOpenDisplay(nullptr);
    if (!desktop || !d) return 1;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 50, 50, 200, 100, 0, 0, 0);
    XStoreName(d, w, "quorvin-latency-probe");
    XSelectInput(d, w, KeyPressMask | StructureNotifyMask | FocusChangeMask);
    XMapWindow(d, w);
    for (XEvent e; XNextEvent(d, &e), e.type != MapNotify;) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    std::vector<double> micros;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        desktop->keyEvent('A', false);
        desktop->keyEvent('A', true);
        desktop->flush();
        XEvent e;
        do XNextEvent(d, &e);
        while (e.type != KeyPress);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%.0f\n", micros[micros.size() / 2]);
    XCloseDisplay(d);
    return 0;
}
