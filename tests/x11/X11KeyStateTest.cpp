#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/x11/X11KeyState.h"
#include "platform/x11/XErrorTrap.h"

// Xlib last: its macros (None, Bool, Status) would clash with the test framework's names.
#include <X11/Xlib.h>

#include <X11/extensions/XInput2.h>

namespace quorvin::test {
namespace {

// Which devices' raw key presses the connection selected on the root window, by name.
std::set<std::string> rawKeyDevices(Display* d) {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(d, XIAllDevices, &count);
    std::map<int, std::string> names{{XIAllMasterDevices, "all masters"},
                                     {XIAllDevices, "all devices"}};
    for (int i = 0; i < count; ++i) names[devices[i].deviceid] = devices[i].name;
    XIFreeDeviceInfo(devices);
    std::set<std::string> out;
    XIEventMask* masks = XIGetSelectedEvents(d, DefaultRootWindow(d), &count);
    for (int i = 0; i < count; ++i) {
        if (masks[i].mask_len > XI_RawKeyPress / 8 && XIMaskIsSet(masks[i].mask, XI_RawKeyPress))
            out.insert(names[masks[i].deviceid]);
    }
    XFree(masks);
    return out;
}

TEST(X11KeyStateTest, AtRestTheKeyboardsAreHeardOneByOneAndXTestIsNot) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_TRUE(d) << "no X display: set DISPLAY";
    {
        x11::X11KeyState keys(d);
        ASSERT_TRUE(keys.listening());
        EXPECT_EQ(rawKeyDevices(d), std::set<std::string>{"all masters"});
        ASSERT_TRUE(keys.rest({}));
        // This server's own keyboard (a real one on a desktop), not the XTest keyboard,
        // nor a master, which would bring XTest's keys along.
        EXPECT_EQ(rawKeyDevices(d), std::set<std::string>{"Xvfb keyboard"});
        keys.listenToEveryKey();
        EXPECT_EQ(rawKeyDevices(d), std::set<std::string>{"all masters"});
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
