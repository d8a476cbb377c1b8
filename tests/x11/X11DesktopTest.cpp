#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "SlowPointerGrab.h"
#include "X11Fixture.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11Buttons.h"
#include "playback/WindowCommands.h"

// Last: Xlib's macros (None, Bool, ...) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorvin::test {
namespace {

// The pointer's button mapping with its first buttons changed, put back at the end.
class PointerMapping {
  public:
    PointerMapping(Display* display, const std::vector<unsigned char>& first) : display_(display) {
        unsigned char map[256] = {};
        saved_.assign(map, map + XGetPointerMapping(display_, map, sizeof map));
        std::vector<unsigned char> changed = saved_;
        std::copy_n(first.begin(), std::min(first.size(), changed.size()), changed.begin());
        active_ = first.size() <= saved_.size() && set(changed);
    }
    ~PointerMapping() { EXPECT_TRUE(set(saved_)) << "the pointer's mapping was not put back"; }
    bool active() const { return active_; }

  private:
    bool set(std::vector<unsigned char> map) {
        return XSetPointerMapping(display_, map.data(), static_cast<int>(map.size())) ==
               MappingSuccess;
    }
    Display* display_;
    std::vector<unsigned char> saved_;
    bool active_ = false;
};

class X11DesktopTest : public X11Test {
  protected:
    void SetUp() override { ASSERT_TRUE(desktop) << "no X display with XTest: set DISPLAY"; }
    // The first event that differs from the expected ones, or "" when they are the same:
    // a run of hundreds of clicks shows the one that went wrong.
    static std::string firstDifference(const std::vector<std::string>& got,
                                       const std::vector<std::string>& expected) {
        for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
            const std::string g = i < got.size() ? got[i] : "nothing";
            const std::string e = i < expected.size() ? expected[i] : "nothing";
            if (g == e) continue;
            return "event " + std::to_string(i + 1) + " of " + std::to_string(expected.size()) +
                   ": \"" + g + "\", wanted \"" + e + "\" (after \"" +
                   (i > 0 && i <= got.size() ? got[i - 1] : "") + "\")";
        }
        return "";
    }
    // Key presses the client saw, as "keysym state".
    static std::vector<std::string> presses(const TestClient& c) {
        std::vector<std::string> out;
        for (const auto& l : c.lines("key press ")) out.push_back(l.substr(10));
        return out;
    }
};

TEST_F(X11DesktopTest, EveryClickTypeArrivesAtThePointer) {
    auto c = client("Quorvin Test Clicks", {100, 100, 500, 400});
    // The middle of the window, wherever the window manager put it: never its title bar.
    const Point at = centreOf(*c);
    desktop->setCursorPos(at);
    const std::string xy = " " + std::to_string(at.x) + " " + std::to_string(at.y);
    const struct {
        const char* button;
        std::vector<std::string> events;
    } cases[] = {
        {"Left Click", {"button press 1" + xy, "button release 1" + xy}},
        {"Left DblClick",
         {"button press 1" + xy, "button release 1" + xy, "button press 1" + xy,
          "button release 1" + xy}},
        {"Right Click", {"button press 3" + xy, "button release 3" + xy}},
        {"Right DblClick",
         {"button press 3" + xy, "button release 3" + xy, "button press 3" + xy,
          "button release 3" + xy}},
        {"Left Down", {"button press 1" + xy}},
        {"Left Up", {"button release 1" + xy}},
        {"Right Down", {"button press 3" + xy}},
        {"Right Up", {"button release 3" + xy}},
        {"No Click", {}},
    };
    // A first click lets the window manager give the window the focus (its click-to-focus
    // grab); then each action is sent once the one before it has arrived, as steps are.
    playback->pointer.click(parseClickType("Left Click"));
    ASSERT_TRUE(c->waitFor([&] { return c->lines("button release").size() == 1; }));
    settle();
    std::vector<std::string> expected = c->lines("button ");
    for (const auto& k : cases) {
        playback->pointer.click(parseClickType(k.button));
        expected.insert(expected.end(), k.events.begin(), k.events.end());
        EXPECT_TRUE(c->waitFor([&] { return c->lines("button ").size() >= expected.size(); }))
            << k.button;
        settle();
        EXPECT_EQ(c->lines("button "), expected) << k.button;
    }
}

TEST_F(X11DesktopTest, ADragArrivesAsPressMotionRelease) {
    auto c = client("Quorvin Test Drag", {100, 100, 500, 400});
    const Point from = centreOf(*c), to{from.x + 100, from.y + 30};
    desktop->setCursorPos(from);
    playback->pointer.click(parseClickType("Left Down"));
    playback->pointer.glideTo(to.x, to.y);
    desktop->setCursorPos(to);
    playback->pointer.click(parseClickType("Left Up"));
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("button release").empty(); }));
    const auto all = c->lines();
    std::vector<std::string> kinds;
    for (const auto& l : all) {
        const bool button = l.rfind("button", 0) == 0;
        const std::string kind = button ? l.substr(0, l.find(' ', 7)) : "motion";
        if (button || l.rfind("motion", 0) == 0) {
            if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        }
    }
    // Moves before the press come from placing the pointer; then press, motion, release.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(kinds.end() - 3, kinds.end()),
              (std::vector<std::string>{"button press", "motion", "button release"}))
        << ::testing::PrintToString(kinds);
    EXPECT_EQ(c->lines("button release").back(),
              "button release 1 " + std::to_string(to.x) + " " + std::to_string(to.y));
    EXPECT_EQ(desktop->cursorPos(), to);
}

TEST_F(X11DesktopTest, TextsArriveAsTheRightKeysWithTheRightModifiers) {
    auto c = client("Quorvin Test Typing", {100, 100, 500, 400});
    const struct {
        const char* text;
        std::vector<std::string> presses;
    } cases[] = {
        {"Hello World!",
         {"Shift_L 0", "h 1", "e 0", "l 0", "l 0", "o 0", "space 0", "Shift_L 0", "w 1", "o 0",
          "r 0", "l 0", "d 0", "Shift_L 0", "1 1"}},
        {"%cv$c", {"Control_L 0", "v 4"}},
        {"%sabc$s", {"Shift_L 0", "a 1", "b 1", "c 1"}},
        {"%F5", {"F5 0"}},
        {"%;$;%.$.%,$,%/$/", {"Up 0", "Down 0", "Left 0", "Right 0"}},
        {"%F0", {"KP_Divide 0"}},  // virtual-key 111, the keypad's divide key
        // CAPS LOCK pressed by the text itself: the letters after it are still as written.
        {"%lAb%l", {"Caps_Lock 0", "a 2", "Shift_L 2", "b 3", "Caps_Lock 2"}},
    };
    std::size_t seen = 0;
    for (const auto& k : cases) {
        playback->keys.type(k.text);
        ASSERT_TRUE(c->waitFor([&] { return presses(*c).size() >= seen + k.presses.size(); }))
            << k.text;
        settle();
        const auto got = presses(*c);
        EXPECT_EQ(std::vector<std::string>(got.begin() + static_cast<long>(seen), got.end()),
                  k.presses)
            << k.text;
        seen = got.size();
    }
    EXPECT_TRUE(playback->input.heldKeys().empty());
}

TEST_F(X11DesktopTest, NothingIsLostAtFullSpeed) {
    auto c = client("Quorvin Test Speed", {100, 100, 500, 400});
    std::string text;
    for (int i = 0; i < 40; ++i) text += "The quick brown fox jumps over the lazy dog. ";
    playback->keys.type(text);
    const auto typed = [&] {
        std::string out;
        for (const auto& p : presses(*c)) {
            if (p.rfind("Shift_L", 0) == 0) continue;
            const std::string sym = p.substr(0, p.find(' '));
            out += sym == "space" ? " " : sym == "period" ? "." : sym;
        }
        return out;
    };
    c->waitFor([&] { return typed().size() >= text.size(); });
    settle();
    std::string lower = text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(typed(), lower);  // every key, in order
}

TEST_F(X11DesktopTest, EveryClickArrivesAtItsPlaceAtFullSpeed) {
    // The window manager takes each press to focus and raise the window before the window
    // gets it; clicks sent without waiting must all arrive anyway, each at its place.
    auto c = client("Quorvin Test Fast Clicks", {100, 100, 500, 400});
    const Point centre = centreOf(*c);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        const Point at{centre.x - 150 + (i * 37) % 300, centre.y - 100 + (i * 53) % 200};
        desktop->setCursorPos(at);
        playback->pointer.click(parseClickType("Left Click"));
        const std::string xy = " " + std::to_string(at.x) + " " + std::to_string(at.y);
        expected.push_back("button press 1" + xy);
        expected.push_back("button release 1" + xy);
    }
    c->waitFor([&] { return c->lines("button ").size() >= expected.size(); });
    settle();
    EXPECT_EQ(firstDifference(c->lines("button "), expected), "");
}

TEST_F(X11DesktopTest, EveryClickArrivesAtItsPlaceWhileTheWindowManagerHoldsThePointer) {
    // A window manager slower than the machine at its best (50 ms a press): each press
    // freezes the pointer until it is let through, and the move to the next place waits
    // until the release behind it has arrived.
    auto c = client("Quorvin Test Held Clicks", {100, 100, 500, 400});
    const Point centre = centreOf(*c);
    SlowPointerGrab grab(std::chrono::milliseconds(50));
    ASSERT_TRUE(grab.active());
    const struct {
        const char* button;
        int number;   // of the mouse button
        int presses;  // per step
    } cases[] = {{"Left Click", 1, 1}, {"Right Click", 3, 1}, {"Left DblClick", 1, 2}};
    std::vector<std::string> expected;
    int presses = 0;
    for (const auto& k : cases) {
        for (int i = 0; i < 6; ++i) {
            const Point at{centre.x - 150 + (i % 2) * 300, centre.y - 100 + (i % 3) * 100};
            desktop->setCursorPos(at);
            playback->pointer.click(parseClickType(k.button));
            const std::string which = " " + std::to_string(k.number);
            const std::string xy = " " + std::to_string(at.x) + " " + std::to_string(at.y);
            for (int p = 0; p < k.presses; ++p) {
                expected.push_back("button press" + which + xy);
                expected.push_back("button release" + which + xy);
            }
            presses += k.presses;
        }
        ASSERT_TRUE(c->waitFor([&] { return c->lines("button ").size() >= expected.size(); }))
            << k.button;
        settle();
        EXPECT_EQ(firstDifference(c->lines("button "), expected), "") << k.button;
    }
    EXPECT_EQ(grab.held(), presses);  // every press was held, none let through at once
}

TEST_F(X11DesktopTest, ClicksAreWaitedForAsTheUsersButtonMappingMakesThem) {
    // After a first click the mouse becomes left-handed with its middle button disabled: the
    // mouse's button 1 is button 3 to the windows, its 3 is 1, its 2 is none. Each press and
    // release is waited for as the pointer shows it, never given up on, and each click arrives
    // at its place, also behind a window manager that holds every press for a while.
    auto c = client("Quorvin Test Mapped Clicks", {100, 100, 500, 400});
    const Point centre = centreOf(*c);
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    x11::X11Buttons buttons(display.get());
    SlowPointerGrab grab(std::chrono::milliseconds(50));
    ASSERT_TRUE(grab.active());
    std::vector<std::string> expected;
    int presses = 0;
    const auto click = [&](unsigned mouse, const char* arrives, Point at) {
        XTestFakeMotionEvent(display.get(), DefaultScreen(display.get()), at.x, at.y, CurrentTime);
        EXPECT_TRUE(buttons.send(mouse, true)) << "press of " << mouse << " given up";
        EXPECT_TRUE(buttons.send(mouse, false)) << "release of " << mouse << " given up";
        if (!arrives) return;
        const std::string xy = " " + std::to_string(at.x) + " " + std::to_string(at.y);
        expected.push_back(std::string("button press ") + arrives + xy);
        expected.push_back(std::string("button release ") + arrives + xy);
        ++presses;
    };
    click(1, "1", centre);
    // The notice of the change is never read on this connection: the wait finds it out.
    const PointerMapping mapping(display.get(), {3, 0, 1});
    ASSERT_TRUE(mapping.active());
    const struct {
        unsigned mouse;       // the mouse's button
        const char* arrives;  // as the window's button, or nullptr for nothing
    } cases[] = {{1, "3"}, {2, nullptr}, {3, "1"}};
    for (const auto& k : cases) {
        for (int i = 0; i < 3; ++i) {
            click(k.mouse, k.arrives, {centre.x - 150 + (i % 2) * 300, centre.y - 100 + i * 100});
        }
    }
    XSync(display.get(), False);
    ASSERT_TRUE(c->waitFor([&] { return c->lines("button ").size() >= expected.size(); }));
    settle();
    EXPECT_EQ(firstDifference(c->lines("button "), expected), "");
    EXPECT_EQ(grab.held(), presses);  // a disabled button's press reaches no one
}

TEST_F(X11DesktopTest, WindowCommandsActOnRealWindows) {
    auto a = client("Quorvin Test A", {100, 100, 400, 300});
    auto b = client("Quorvin Test B", {150, 150, 400, 300});
    const WindowId wa = windowOf(*a), wb = windowOf(*b);
    ASSERT_NE(wa, 0u);
    const std::string id = std::to_string(wa);
    const auto state = [&] { return run("xprop -id " + id + " WM_STATE _NET_WM_STATE"); };

    windowCommand(*desktop, "%winmin Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return state().find("Iconic") != std::string::npos; }));
    windowCommand(*desktop, "%winrest Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return state().find("Normal") != std::string::npos; }));
    windowCommand(*desktop, "%winmax Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return state().find("MAXIMIZED_VERT") != std::string::npos; }));
    windowCommand(*desktop, "%winrest Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return state().find("MAXIMIZED_VERT") == std::string::npos; }));

    windowCommand(*desktop, "%winfoc Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return desktop->foregroundWindow() == wa; }));
    windowCommand(*desktop, "%winmov Quorvin Test A; 300,200", 50, 60);
    Rect r;
    EXPECT_TRUE(a->waitFor([&] {
        r = desktop->windowRect(wa).value_or(Rect{});
        return r == Rect{50, 60, 350, 260};
    })) << r.left
        << "," << r.top << " " << r.width() << "x" << r.height();
    const std::string info = run("xwininfo -id " + id);
    EXPECT_NE(info.find("Absolute upper-left X:  5"), std::string::npos) << info;
    // The moved window went to the bottom of the stack, below B.
    const std::string stacking = run("xprop -root _NET_CLIENT_LIST_STACKING");
    const auto hex = [](WindowId w) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%lx", static_cast<unsigned long>(w));
        return std::string(buf);
    };
    EXPECT_LT(stacking.find(hex(wa)), stacking.find(hex(wb))) << stacking;

    windowCommand(*desktop, "%winclose Quorvin Test A", -1, -1);
    EXPECT_TRUE(a->waitFor([&] { return !a->lines("closed").empty(); }));
    EXPECT_TRUE(a->waitFor([&] { return desktop->findWindow("Quorvin Test A") == 0; }));
    EXPECT_NE(desktop->findWindow("Quorvin Test B"), 0u);
}

TEST_F(X11DesktopTest, ACommandForAWindowThatIsNotThereSaysSoAndTheRunGoesOn) {
    auto c = client("Quorvin Test Present", {100, 100, 400, 300});
    const WindowId w = windowOf(*c);
    ASSERT_NE(w, 0u);
    const auto step = [](const char* additional) {
        Step s = defaultStep();
        s.cells = {"1", "-1", "-1", "No Click", additional, "0", "0", "0"};
        s.checked = true;
        return s;
    };
    program.mode.setRepeat(false);  // one pass
    program.steps.append(step("%winfoc Quorvin Test Absent"));
    program.steps.append(step("%winfoc Quorvin Test Present"));
    std::vector<std::string> messages;
    program.panels.setListener([&](StatePart a) {
        const std::string& m = program.panels.panel(Panel::Message);
        if (a == StatePart::Panels && (messages.empty() || messages.back() != m))
            messages.push_back(m);
    });
    playback->runner.start();
    program.panels.setListener({});
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "No window is captioned \"Quorvin Test Absent\"."),
              messages.end());
    // The next step ran: the window that is there came to the front.
    EXPECT_TRUE(c->waitFor([&] { return desktop->foregroundWindow() == w; }));
}

TEST_F(X11DesktopTest, KeyStateSeesAKeyPressedElsewhere) {
    auto c = client("Quorvin Test Keys", {100, 100, 300, 200});
    desktop->asyncKeyState(vk::F1 + 6);  // forget anything seen before
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 6), 0);
    run("xdotool key F7");
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("key release F7").empty(); }));
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 6) & 1, 1);  // tapped since the last query
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 6), 0);
    run("xdotool keydown F8");
    settle();
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 7) & 0x8000, 0x8000);
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 7) & 0x8000, 0x8000);  // held: every query
    run("xdotool keyup F8");
    settle();
    EXPECT_EQ(desktop->asyncKeyState(vk::F1 + 7), 0);
    // The program's own keys are not the user's.
    playback->keys.type("q");
    EXPECT_TRUE(c->waitFor([&] { return !c->lines("key release q").empty(); }));
    EXPECT_EQ(desktop->asyncKeyState('Q'), 0);
}

TEST_F(X11DesktopTest, OtherProgramsKeysAreHeardAndOnlyATakenKeyIsKeptFromTheirWindow) {
    auto c = client("Quorvin Test Others", {100, 100, 300, 200});
    const int f7 = vk::F1 + 6;
    desktop->setEventLoop(sim.loop);
    sim.loop.runFor(300);  // the program idle a while
    const auto heard = [&](int key) {
        return c->waitFor([&] { return desktop->asyncKeyState(key) & 1; });
    };
    const auto arrived = [&](const std::string& line, std::size_t count = 1) {
        return c->waitFor([&] { return c->lines(line).size() >= count; });
    };

    // Another program's keys go where they always go, and are heard; a modifier sent with a
    // key is let go of in the server (the next key comes without it).
    for (int key : {f7, int{'A'}}) desktop->asyncKeyState(key);
    run("xdotool key a shift+F7 b");
    EXPECT_TRUE(arrived("key release b"));
    EXPECT_TRUE(heard('A'));
    EXPECT_TRUE(heard(f7));
    EXPECT_EQ(c->lines("key press F7").size(), 1u);
    EXPECT_EQ(c->lines("key press b"), std::vector<std::string>{"key press b 0"});
    // Held down by another program, a key stays down until it is let go of.
    run("xdotool keydown F7");
    EXPECT_TRUE(c->waitFor([&] { return desktop->asyncKeyState(f7) & 0x8000; }));
    run("xdotool keyup F7");
    EXPECT_TRUE(c->waitFor([&] { return desktop->asyncKeyState(f7) == 0; }));

    // Taken, the key comes to this program alone, and a modifier with it is still let go of.
    const std::size_t f7s = c->lines("key press F7").size();
    desktop->takeKey(f7, true);
    run("xdotool key shift+F7 b");
    EXPECT_TRUE(arrived("key release b", 2));
    EXPECT_TRUE(heard(f7));
    EXPECT_EQ(desktop->asyncKeyState(f7), 0);  // its release was heard too
    EXPECT_EQ(c->lines("key press F7").size(), f7s);
    EXPECT_EQ(c->lines("key press b"),
              (std::vector<std::string>{"key press b 0", "key press b 0"}));
    // The program's own press of it goes to the window, and is not the user's.
    desktop->keyEvent(f7, false);
    desktop->keyEvent(f7, true);
    desktop->flush();
    EXPECT_TRUE(arrived("key release F7", f7s + 1));
    EXPECT_EQ(desktop->asyncKeyState(f7), 0);
    run("xdotool key F7 b");
    EXPECT_TRUE(arrived("key release b", 3));
    EXPECT_TRUE(heard(f7));
    EXPECT_EQ(c->lines("key press F7").size(), f7s + 1);

    // Given back, it reaches the window again.
    desktop->takeKey(f7, false);
    run("xdotool key F7");
    EXPECT_TRUE(arrived("key release F7", f7s + 2));
    EXPECT_TRUE(heard(f7));
}

// Captions are compared as the user reads them: a WM_NAME in Latin-1 (STRING) or in compound
// text is decoded, not compared byte for byte.
TEST_F(X11DesktopTest, CaptionsInOtherEncodingsAreFoundByTheirText) {
    TestClient latin("Caf\xE9 Latin", {100, 100, 300, 200});
    EXPECT_TRUE(latin.waitFor([&] { return desktop->findWindow("Caf\xC3\xA9 Latin") != 0; }));
    EXPECT_EQ(desktop->findWindow("Caf\xE9 Latin"), 0u);
    auto c = client("Quorvin Test Encoding", {150, 150, 300, 200});
    const std::string id = std::to_string(windowOf(*c));
    // xprop writes a text that Latin-1 cannot hold as compound text.
    run("LC_ALL=C.UTF-8 xprop -id " + id + " -f WM_NAME 8t -set WM_NAME 'Euro \xE2\x82\xAC'");
    ASSERT_NE(run("xprop -id " + id + " WM_NAME").find("COMPOUND_TEXT"), std::string::npos)
        << run("xprop -id " + id + " WM_NAME");
    EXPECT_TRUE(c->waitFor([&] { return desktop->findWindow("Euro \xE2\x82\xAC") != 0; }));
}

// A window that closed while its caption is asked for has none; the program goes on.
TEST_F(X11DesktopTest, AWindowThatIsGoneHasNoCaption) {
    auto stays = client("Quorvin Test Stays", {400, 100, 300, 200});
    auto c = client("Quorvin Test Gone", {100, 100, 300, 200});
    const WindowId gone = windowOf(*c);
    ASSERT_NE(gone, 0u);
    c.reset();
    const std::string id = std::to_string(gone);
    ASSERT_TRUE(stays->waitFor([&] {
        return run("xwininfo -id " + id + " 2>&1").find("No such window") != std::string::npos;
    }));
    EXPECT_EQ(desktop->windowText(gone), "");
    EXPECT_EQ(desktop->findWindow("Quorvin Test Gone"), 0u);
}

TEST_F(X11DesktopTest, ScreenAndCaptions) {
    auto c = client("Quorvin Test Caption", {100, 100, 300, 200});
    EXPECT_EQ(desktop->screenSize(), (Size{1024, 768}));
    EXPECT_EQ(desktop->doubleClickTime(), 500);  // no settings manager runs here
    const WindowId w = windowOf(*c);
    EXPECT_EQ(desktop->windowText(w), "Quorvin Test Caption");
    EXPECT_EQ(desktop->windowFromPoint(centreOf(*c)), w);
    EXPECT_EQ(desktop->findWindow("quorvin test caption"), 0u);
}

}  // namespace
}  // namespace quorvin::test
