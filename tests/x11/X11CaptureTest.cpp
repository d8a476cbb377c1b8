// Capture on the real X server, with the built capture library: what the user does anywhere
// on the display reaches the receiver in order, and nothing (no event, thread or connection)
// is left once the hooks are removed.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "X11Fixture.h"
#include "platform/x11/X11Capture.h"

// Xlib's macros last: they clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvin::test {
namespace {

class Log : public HookReceiver {
  public:
    void mouseDown(int b, int, int x, int y) override { add("down", b, x, y); }
    void mouseUp(int b, int, int x, int y) override { add("up", b, x, y); }
    void mouseMove(int, int, int x, int y) override { add("move", 0, x, y); }
    void dblClick() override { events.push_back("dbl"); }
    void keyDown(int vk, int, std::string_view typed) override {
        events.push_back("keydown " + std::to_string(vk) + " " + std::string(typed));
    }
    void keyUp(int vk, int) override { events.push_back("keyup " + std::to_string(vk)); }
    std::vector<std::string> events;

  private:
    void add(const char* what, int b, int x, int y) {
        events.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(x) +
                         "," + std::to_string(y));
    }
};

int entries(const char* folder) {
    int n = 0;
    if (DIR* d = opendir(folder)) {
        while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

class X11CaptureTest : public X11Test {
  protected:
    X11CaptureTest() : user(XOpenDisplay(nullptr)) {}
    ~X11CaptureTest() override {
        if (user) XCloseDisplay(user);
    }
    void SetUp() override {
        if (!user || !desktop) GTEST_SKIP() << "no X display";
        library = capture.loadLibrary(QUORVIN_CAPTURE_LIBRARY);
        ASSERT_NE(library, 0u) << QUORVIN_CAPTURE_LIBRARY;
        // The clicks go to a window of our own: on the bare root the window manager would
        // open its menus and keep the pointer.
        target = client("Capture Target", {100, 100, 500, 500});
        at = centreOf(*target);
    }
    std::string where() const { return std::to_string(at.x) + "," + std::to_string(at.y); }
    void install() {
        mouse = capture.installHook(HookType::Mouse, capture.procAddress(library, "MouseProc"),
                                    library);
        capture.initLibrary(library, HookType::Mouse, &log, mouse);
        keys = capture.installHook(HookType::Keyboard, capture.procAddress(library, "KeyProc"),
                                   library);
        capture.initLibrary(library, HookType::Keyboard, &log, keys);
    }
    void remove() {
        capture.removeHook(keys);
        capture.removeHook(mouse);
    }
    /// Lets the capture hand over what arrived for a while, as the program's loop would.
    void deliverFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            capture.deliverPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void act() {
        XTestFakeMotionEvent(user, -1, at.x, at.y, CurrentTime);
        XTestFakeButtonEvent(user, 3, True, CurrentTime);
        XTestFakeButtonEvent(user, 3, False, CurrentTime);
        const KeyCode q = XKeysymToKeycode(user, XK_q);
        XTestFakeKeyEvent(user, q, True, CurrentTime);
        XTestFakeKeyEvent(user, q, False, CurrentTime);
        XTestFakeButtonEvent(user, 2, True, CurrentTime);  // middle: button 4
        XTestFakeButtonEvent(user, 2, False, CurrentTime);
        XTestFakeButtonEvent(user, 4, True, CurrentTime);  // the wheel makes nothing
        XTestFakeButtonEvent(user, 4, False, CurrentTime);
        XSync(user, False);
    }

    Display* user;
    std::unique_ptr<TestClient> target;
    Point at;
    x11::X11Capture capture;
    Log log;
    LibraryHandle library = 0;
    HookHandle mouse = 0, keys = 0;
};

TEST_F(X11CaptureTest, TheUsersInputArrivesInOrderWithScreenPositionsAndVirtualKeys) {
    install();
    act();
    deliverFor(300);
    remove();
    const std::string p = where();
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"move 0 " + p, "down 2 " + p, "up 2 " + p, "keydown 81 q",
                                        "keyup 81", "down 4 " + p, "up 4 " + p}));
}

TEST_F(X11CaptureTest, NothingArrivesBetweenRecordingsAndNoThreadOutlivesThem) {
    const int threads = entries("/proc/self/task"), files = entries("/proc/self/fd");
    for (int i = 0; i < 2; ++i) {
        install();
        EXPECT_EQ(entries("/proc/self/task"), threads + 1);
        act();
        deliverFor(300);
        remove();
        EXPECT_EQ(entries("/proc/self/task"), threads);
        EXPECT_EQ(entries("/proc/self/fd"), files);  // the connections are closed
        const auto seen = log.events.size();
        act();  // between the recordings
        deliverFor(200);
        EXPECT_EQ(log.events.size(), seen) << "recording " << i;
    }
    EXPECT_EQ(log.events.size(), 14u);
}

/// A key the keyboard map leaves without keysyms, as xdotool takes one; 0 when none is.
int spareKeycode(Display* d) {
    int min = 0, max = 0, perKey = 0;
    XDisplayKeycodes(d, &min, &max);
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &perKey);
    int found = 0;
    for (int kc = max; kc >= min && found == 0 && syms; --kc) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i) empty = empty && syms[(kc - min) * perKey + i] == NoSymbol;
        if (empty) found = kc;
    }
    if (syms) XFree(syms);
    return found;
}

TEST_F(X11CaptureTest, AKeyTypesWhatTheKeyboardMapSaysWhenItGoesDown) {
    const int spare = spareKeycode(user);
    ASSERT_NE(spare, 0);
    const KeyCode e = XKeysymToKeycode(user, XK_e), rightAlt = XKeysymToKeycode(user, XK_Alt_R);
    install();
    // Another program binds a spare key to a character, presses it and unbinds it again.
    KeySym euro = XK_EuroSign, none = NoSymbol;
    XChangeKeyboardMapping(user, spare, 1, &euro, 1);
    XTestFakeKeyEvent(user, static_cast<unsigned>(spare), True, CurrentTime);
    XTestFakeKeyEvent(user, static_cast<unsigned>(spare), False, CurrentTime);
    XChangeKeyboardMapping(user, spare, 1, &none, 1);
    XSync(user, False);
    // The user changes to a German layout during the recording: the right Alt is AltGr.
    ASSERT_EQ(std::system("setxkbmap -layout de"), 0);
    for (const auto& [key, down] :
         {std::pair{rightAlt, true}, {e, true}, {e, false}, {rightAlt, false}}) {
        XTestFakeKeyEvent(user, key, down ? True : False, CurrentTime);
    }
    XSync(user, False);
    deliverFor(300);
    remove();
    ASSERT_EQ(std::system("setxkbmap -layout us"), 0);
    std::vector<std::string> presses;
    for (const auto& event : log.events) {
        if (event.rfind("keydown", 0) == 0) presses.push_back(event);
    }
    EXPECT_EQ(presses,
              (std::vector<std::string>{"keydown " + std::to_string(0x100 + spare) + " \u20AC",
                                        "keydown 69 \u20AC"}));
}

}  // namespace
}  // namespace quorvin::test
