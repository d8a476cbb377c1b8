#include <gtest/gtest.h>

#include "platform/x11/X11KeyState.h"
#include "platform/x11/XErrorTrap.h"

// Xlib last: its macros (None, Bool, Status) would clash with the test framework's names.
#include <X11/Xlib.h>

#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace quorvin::test {
namespace {

// Whether another client can grab the key on the master keyboards, with any modifiers.
bool othersCanGrab(unsigned keycode) {
    Display* other = XOpenDisplay(nullptr);
    int major = 2, minor = 2;
    XIQueryVersion(other, &major, &minor);
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_KeyPress);
    XIEventMask events{XIAllMasterDevices, sizeof mask, mask};
    XIGrabModifiers any{static_cast<int>(XIAnyModifier), 0};
    const int failed = XIGrabKeycode(other, XIAllMasterDevices, static_cast<int>(keycode),
                                     DefaultRootWindow(other), XIGrabModeAsync, XIGrabModeAsync,
                                     False, &events, 1, &any);
    XCloseDisplay(other);
    return failed == 0 && any.status == 0;
}

TEST(X11KeyStateTest, OnlyATakenKeyIsGrabbedAndOnlyWhileTakenAndNotLentToTheProgram) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_TRUE(d) << "no X display: set DISPLAY";
    const unsigned f7 = XKeysymToKeycode(d, XK_F7), f8 = XKeysymToKeycode(d, XK_F8);
    {
        x11::X11KeyState keys(d);
        ASSERT_TRUE(keys.listening());
        EXPECT_TRUE(othersCanGrab(f7));  // listening takes nothing
        keys.take({f7});
        EXPECT_FALSE(othersCanGrab(f7));
        EXPECT_TRUE(othersCanGrab(f8));
        // While the program holds the key down itself, it is not grabbed: its own key goes
        // to the focus. Let go of, it is grabbed again.
        keys.sent(f7, true);
        XFlush(d);  // the requests go out with the key's
        EXPECT_TRUE(othersCanGrab(f7));
        keys.sent(f7, false);
        XFlush(d);
        EXPECT_FALSE(othersCanGrab(f7));
        keys.take({f8});
        EXPECT_TRUE(othersCanGrab(f7));
        EXPECT_FALSE(othersCanGrab(f8));
        keys.take({});
        EXPECT_TRUE(othersCanGrab(f8));
        EXPECT_TRUE(keys.taken().empty());
    }
    XCloseDisplay(d);
}

TEST(XErrorTrapTest, ARefusedRequestIsToldAndTheProgramGoesOn) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_TRUE(d) << "no X display: set DISPLAY";
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    // A device that is not there, as a keyboard unplugged a moment ago is.
    XIEventMask gone{250, sizeof mask, mask};
    EXPECT_FALSE(x11::withoutError(d, [&] { XISelectEvents(d, DefaultRootWindow(d), &gone, 1); }));
    XIEventMask masters{XIAllMasterDevices, sizeof mask, mask};
    EXPECT_TRUE(
        x11::withoutError(d, [&] { XISelectEvents(d, DefaultRootWindow(d), &masters, 1); }));
    XCloseDisplay(d);
}

}  // namespace
}  // namespace quorvin::test
