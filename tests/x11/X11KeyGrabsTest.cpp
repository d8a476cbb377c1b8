#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "X11Fixture.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/XErrorTrap.h"

// Xlib last: its macros (None, Bool, Status) would clash with the test framework's names.
#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvin::test {
namespace {

using Lines = std::vector<std::string>;

constexpr unsigned kCtrlAlt = ControlMask | Mod1Mask;  // Alt_L is on Mod1 on the test display

/// Another client on the display: the user's hands (XTest keys) or a program with hot keys.
class OtherClient {
  public:
    OtherClient() : d_(XOpenDisplay(nullptr)) {
        int major = 2, minor = 2;
        XIQueryVersion(d_, &major, &minor);
    }
    ~OtherClient() { XCloseDisplay(d_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    unsigned keycode(KeySym sym) { return XKeysymToKeycode(d_, sym); }
    void key(KeySym sym, bool press) {
        XTestFakeKeyEvent(d_, keycode(sym), press ? True : False, CurrentTime);
        XSync(d_, False);
    }
    /// Presses the keys in order and lets go of them the other way round.
    void tap(const std::vector<KeySym>& keys) {
        for (KeySym k : keys) key(k, true);
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) key(*k, false);
    }
    unsigned lockedModifiers() {
        XkbStateRec state;
        XkbGetState(d_, XkbUseCoreKbd, &state);
        return state.locked_mods;
    }
    /// A hot key program's core grab; false when the server refused it.
    bool coreGrab(unsigned code, unsigned mask) {
        return x11::withoutError(d_, [&] {
            XGrabKey(d_, static_cast<int>(code), mask, DefaultRootWindow(d_), False, GrabModeAsync,
                     GrabModeAsync);
        });
    }
    /// An XInput2 grab of the master keyboards with every mask; false when any failed.
    bool xiGrab(unsigned code, const std::vector<unsigned>& masks) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_KeyPress);
        XIEventMask events{XIAllMasterDevices, sizeof bits, bits};
        std::vector<XIGrabModifiers> mods;
        for (unsigned m : masks) mods.push_back({static_cast<int>(m), 0});
        const int failed = XIGrabKeycode(
            d_, XIAllMasterDevices, static_cast<int>(code), DefaultRootWindow(d_), XIGrabModeAsync,
            XIGrabModeAsync, False, &events, static_cast<int>(mods.size()), mods.data());
        XSync(d_, False);
        return failed == 0;
    }

  private:
    Display* d_;
};

/// Each mask with and without CapsLock and NumLock (Mod2 on the test display).
std::vector<unsigned> withLocks(unsigned mask) {
    return {mask, mask | LockMask, mask | Mod2Mask, mask | LockMask | Mod2Mask};
}

class X11KeyGrabsTest : public X11Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(desktop) << "no X display with XTest: set DISPLAY";
        grabs = desktop->keyGrabs();
        ASSERT_TRUE(grabs);
        ASSERT_TRUE(desktop->capabilities().has(Capability::HotKeyGrabs));
        grabs->setListener([this](int id, bool pressed) {
            told.push_back(std::to_string(id) + (pressed ? " down" : " up"));
        });
    }
    /// Reads the desktop's events until pick is true (at most about 5 s).
    bool until(const std::function<bool()>& pick) {
        for (int i = 0; i < 250 && !pick(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            desktop->asyncKeyState(vk::F1 + 11);  // reads the events that have come in
        }
        return pick();
    }
    bool toldAtLeast(std::size_t n) {
        return until([&] { return told.size() >= n; });
    }

    KeyGrabs* grabs = nullptr;
    std::vector<std::string> told;
    OtherClient hands;
};

TEST_F(X11KeyGrabsTest, AComboIsToldOnceWhateverTheLocksAndOtherKeysGoToTheWindow) {
    auto c = client("Quorvin Test Grabs", {100, 100, 300, 200});
    ASSERT_EQ(grabs->grab(7, {'T', true, true}), GrabResult::Grabbed);
    const unsigned locksBefore = hands.lockedModifiers();
    struct Locks {
        bool num, caps;
    };
    std::vector<std::string> expected;
    for (Locks locks :
         {Locks{false, false}, Locks{true, false}, Locks{false, true}, Locks{true, true}}) {
        SCOPED_TRACE(std::string("NumLock ") + (locks.num ? "on" : "off") + ", CapsLock " +
                     (locks.caps ? "on" : "off"));
        if (locks.num) hands.tap({XK_Num_Lock});
        if (locks.caps) hands.tap({XK_Caps_Lock});
        const unsigned locked = hands.lockedModifiers() ^ locksBefore;
        EXPECT_EQ((locked & Mod2Mask) != 0, locks.num);
        EXPECT_EQ((locked & LockMask) != 0, locks.caps);
        hands.tap({XK_Control_L, XK_Alt_L, XK_t});
        expected.insert(expected.end(), {"7 down", "7 up"});
        EXPECT_TRUE(toldAtLeast(expected.size()));
        // The locks as they were.
        if (locks.num) hands.tap({XK_Num_Lock});
        if (locks.caps) hands.tap({XK_Caps_Lock});
        EXPECT_EQ(hands.lockedModifiers(), locksBefore);
    }
    // The same key alone, or with only some of the modifiers, goes to the window.
    hands.tap({XK_t});
    hands.tap({XK_Control_L, XK_t});
    hands.tap({XK_F9});
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("key release F9").empty(); }));
    EXPECT_EQ(c->lines("key press t"),
              (std::vector<std::string>{"key press t 0", "key press t 4"}));
    desktop->asyncKeyState(vk::F1 + 11);
    EXPECT_EQ(told, expected);
}

TEST_F(X11KeyGrabsTest, AHeldComboIsOnePressWhileItsKeyRepeats) {
    auto c = client("Quorvin Test Repeat", {100, 100, 300, 200});
    ASSERT_EQ(grabs->grab(3, {'T', true, true}), GrabResult::Grabbed);
    hands.key(XK_Control_L, true);
    hands.key(XK_Alt_L, true);
    // Presses without a release, as the server's autorepeat makes them. (The server does
    // not repeat XTest keys, and passes over a press of a key that is down: what comes is
    // one press, told while the key is held, and its release.)
    for (int i = 0; i < 5; ++i) hands.key(XK_t, true);
    EXPECT_TRUE(toldAtLeast(1));
    EXPECT_EQ(told, std::vector<std::string>{"3 down"});
    hands.key(XK_t, false);
    EXPECT_TRUE(toldAtLeast(2));
    hands.key(XK_Alt_L, false);
    hands.key(XK_Control_L, false);
    hands.tap({XK_F9});
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("key release F9").empty(); }));
    desktop->asyncKeyState(vk::F1 + 11);
    EXPECT_EQ(told, (std::vector<std::string>{"3 down", "3 up"}));
    EXPECT_TRUE(c->lines("key press t").empty());  // the window got none of it
}

TEST_F(X11KeyGrabsTest, KeysTheProgramSendsWhileTheComboIsHeldGoToTheWindow) {
    auto c = client("Quorvin Test Held", {100, 100, 300, 200});
    ASSERT_EQ(grabs->grab(6, {'T', true, true}), GrabResult::Grabbed);
    hands.key(XK_Control_L, true);
    hands.key(XK_Alt_L, true);
    hands.key(XK_t, true);
    ASSERT_TRUE(toldAtLeast(1));
    // A script the hot key starts types while the user still holds it.
    desktop->keyEvent('Q', false);
    desktop->keyEvent('Q', true);
    desktop->flush();
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("key release q").empty(); }));
    EXPECT_EQ(c->lines("key press q"), Lines{"key press q 12"});  // with the user's Ctrl+Alt
    hands.key(XK_t, false);
    EXPECT_TRUE(toldAtLeast(2));  // the release is told though the grab ended
    hands.key(XK_Alt_L, false);
    hands.key(XK_Control_L, false);
    EXPECT_EQ(told, (Lines{"6 down", "6 up"}));
}

TEST_F(X11KeyGrabsTest, AComboAndATakenKeyOnTheSameKeyKeepEachOthersGrabs) {
    const unsigned t = hands.keycode(XK_t);
    const auto othersCanGrab = [&](unsigned mask) {
        OtherClient other;
        return other.xiGrab(t, {mask});
    };
    ASSERT_EQ(grabs->grab(1, {'T', true, true}), GrabResult::Grabbed);
    // The stop key taken for a run and given back leaves the hot key grabbed.
    desktop->takeKey('T', true);
    EXPECT_FALSE(othersCanGrab(ShiftMask));
    desktop->takeKey('T', false);
    EXPECT_TRUE(othersCanGrab(ShiftMask));
    for (unsigned mask : withLocks(kCtrlAlt)) EXPECT_FALSE(othersCanGrab(mask)) << mask;
    hands.tap({XK_Control_L, XK_Alt_L, XK_t});
    EXPECT_TRUE(toldAtLeast(2));
    EXPECT_EQ(told, (Lines{"1 down", "1 up"}));
    // The hot key let go of while the key is taken leaves the taken key whole.
    desktop->takeKey('T', true);
    grabs->ungrab(1);
    for (unsigned mask : withLocks(kCtrlAlt)) EXPECT_FALSE(othersCanGrab(mask)) << mask;
    desktop->takeKey('T', false);
    EXPECT_TRUE(othersCanGrab(kCtrlAlt));
}

TEST_F(X11KeyGrabsTest, AComboAnotherProgramHoldsIsTakenAndNothingOfItStaysGrabbed) {
    const unsigned t = hands.keycode(XK_t);
    struct Case {
        const char* name;
        bool core;
        unsigned mask;  // the one the other program holds
    };
    for (const Case& k :
         {Case{"core grab", true, kCtrlAlt}, Case{"core, NumLock", true, kCtrlAlt | Mod2Mask},
          Case{"XInput2 grab", false, kCtrlAlt},
          Case{"XInput2, CapsLock", false, kCtrlAlt | LockMask}}) {
        SCOPED_TRACE(k.name);
        {
            OtherClient other;
            ASSERT_TRUE(k.core ? other.coreGrab(t, k.mask) : other.xiGrab(t, {k.mask}));
            EXPECT_EQ(grabs->grab(5, {'T', true, true}), GrabResult::Taken);
        }  // the other program ends
        // Every mask is free: the program kept none of them.
        OtherClient third;
        EXPECT_TRUE(third.xiGrab(t, withLocks(kCtrlAlt)));
        for (unsigned mask : withLocks(kCtrlAlt)) EXPECT_TRUE(third.coreGrab(t, mask));
    }
    // Free now, the program can have it.
    EXPECT_EQ(grabs->grab(5, {'T', true, true}), GrabResult::Grabbed);
}

TEST_F(X11KeyGrabsTest, AnUngrabbedComboIsFreeForOthersAgain) {
    const unsigned t = hands.keycode(XK_t);
    ASSERT_EQ(grabs->grab(1, {'T', true, true}), GrabResult::Grabbed);
    for (unsigned mask : withLocks(kCtrlAlt)) {
        OtherClient other;
        EXPECT_FALSE(other.xiGrab(t, {mask})) << mask;
    }
    grabs->ungrab(1);
    grabs->ungrab(1);  // an id no longer grabbed is passed over
    OtherClient other;
    EXPECT_TRUE(other.xiGrab(t, withLocks(kCtrlAlt)));
}

TEST_F(X11KeyGrabsTest, AGrabFollowsItsKeyToAnotherLayout) {
    // The layout as it was, however the test ends.
    struct Restore {
        std::string layout = run("setxkbmap -query | sed -n 's/^layout: *//p'");
        ~Restore() { run("setxkbmap " + (layout.empty() ? std::string("us") : layout)); }
    } restore;
    const unsigned usZ = hands.keycode(XK_z), usY = hands.keycode(XK_y);
    ASSERT_EQ(grabs->grab(2, {'Z', true, true}), GrabResult::Grabbed);
    ASSERT_EQ(run("setxkbmap de && echo ok"), "ok\n");
    // On the German layout Z is where the US layout's Y is.
    OtherClient probe;
    EXPECT_TRUE(until([&] {
        OtherClient other;
        return !other.xiGrab(usY, {kCtrlAlt});
    }));
    EXPECT_TRUE(probe.xiGrab(usZ, withLocks(kCtrlAlt)));  // the old key is let go of
    {
        OtherClient german;  // reads the keyboard map anew
        EXPECT_EQ(german.keycode(XK_z), usY);
        german.tap({XK_Control_L, XK_Alt_L, XK_z});
    }
    EXPECT_TRUE(toldAtLeast(2));
    EXPECT_EQ(told, (std::vector<std::string>{"2 down", "2 up"}));
}

TEST_F(X11KeyGrabsTest, TheDesktopLetsItsCombosGoWhenItCloses) {
    const unsigned t = hands.keycode(XK_t);
    auto own = X11Desktop::open();
    ASSERT_TRUE(own);
    ASSERT_EQ(own->keyGrabs()->grab(1, {'T', true, true, false, true}), GrabResult::Grabbed);
    {
        OtherClient other;
        EXPECT_FALSE(other.xiGrab(t, {kCtrlAlt | Mod4Mask}));  // Super_L is on Mod4
    }
    own.reset();
    OtherClient other;
    EXPECT_TRUE(other.xiGrab(t, withLocks(kCtrlAlt | Mod4Mask)));
}

}  // namespace
}  // namespace quorvin::test
