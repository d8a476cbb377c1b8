#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/x11/X11KeyReaders.h"

// Xlib last: its macros (None, Bool, Status) would clash with the test framework's names.
#include <X11/Xlib.h>

#include <X11/Xatom.h>

namespace quorvin::test {
namespace {

using x11::X11KeyReaders;

// A window that lists the ping among its protocols, says which process it belongs to, and
// never answers (nothing reads this connection's events), given the focus.
class SilentPingWindow {
  public:
    SilentPingWindow(Display* d, unsigned long pid) : d_(d) {
        window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 200, 100, 0, 0, 0);
        Atom ping = XInternAtom(d, "_NET_WM_PING", False);
        XSetWMProtocols(d, window_, &ping, 1);
        XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        XSelectInput(d, window_, StructureNotifyMask);
        XMapWindow(d, window_);
        for (XEvent e; XNextEvent(d, &e), e.type != MapNotify;) {
        }
    }
    ~SilentPingWindow() {
        XDestroyWindow(d_, window_);
        XSync(d_, False);
    }
    // Gives it the focus and waits until the server says it has it (the window manager may
    // be busy placing it).
    bool focus() {
        for (int i = 0; i < 500; ++i) {
            XSetInputFocus(d_, window_, RevertToParent, CurrentTime);
            XSync(d_, False);
            Window got = 0;
            int revert = 0;
            XGetInputFocus(d_, &got, &revert);
            if (got == window_) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

  private:
    Display* d_;
    Window window_ = 0;
};

TEST(X11KeyReadersTest, OnlyAnotherProcesssWindowIsAskedToAnswer) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_TRUE(d) << "no X display: set DISPLAY";
    const struct {
        const char* owner;
        unsigned long pid;
        bool asked;
    } cases[] = {
        // This process answers pings only from the thread that would wait for the answer:
        // asking it would always run the whole wait. Its keys are given the hold time.
        {"this process", static_cast<unsigned long>(::getpid()), false},
        {"another process", static_cast<unsigned long>(::getpid()) + 1, true},
    };
    for (const auto& k : cases) {
        SilentPingWindow window(d, k.pid);
        ASSERT_TRUE(window.focus()) << k.owner;
        X11KeyReaders readers(d);
        readers.mark();
        EXPECT_EQ(readers.askedFocus(), k.asked) << k.owner;
    }
    XCloseDisplay(d);
}

}  // namespace
}  // namespace quorvin::test
