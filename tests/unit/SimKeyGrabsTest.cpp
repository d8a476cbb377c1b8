#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "platform/sim/SimPlatform.h"

namespace quorvin::sim {
namespace {

using Lines = std::vector<std::string>;

constexpr KeyCombo kCtrlAltT{'T', true, true};

class SimKeyGrabsTest : public ::testing::Test {
  protected:
    SimKeyGrabsTest() {
        grabs = desktop.keyGrabs();
        grabs->setListener([this](int id, bool pressed) {
            told.push_back(std::to_string(id) + (pressed ? " down" : " up"));
        });
    }
    /// The user presses and lets go of the combination.
    void tap(const KeyCombo& combo) {
        desktop.userPressCombo(combo);
        desktop.userReleaseCombo(combo);
    }

    SimEventLoop loop;
    SimDesktop desktop{loop};
    KeyGrabs* grabs = nullptr;
    Lines told;
};

TEST_F(SimKeyGrabsTest, OnlyTheGrabbedComboGoesToTheListenerAndTheRestToTheWindow) {
    ASSERT_EQ(grabs->grab(4, kCtrlAltT), GrabResult::Grabbed);
    struct Case {
        const char* name;
        KeyCombo pressed;
        Lines told, focus;
    };
    const Case cases[] = {
        {"the combo", kCtrlAltT, {"4 down", "4 up"}, {}},
        {"the key alone", {'T'}, {}, {"84 down", "84 up"}},
        {"some of the modifiers", {'T', true}, {}, {"17 down", "84 down", "84 up", "17 up"}},
        {"more modifiers",
         {'T', true, true, true},
         {},
         {"17 down", "18 down", "16 down", "84 down", "84 up", "16 up", "18 up", "17 up"}},
        {"another key",
         {'Y', true, true},
         {},
         {"17 down", "18 down", "89 down", "89 up", "18 up", "17 up"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        told.clear();
        const std::size_t before = desktop.focusKeys().size();
        tap(k.pressed);
        const Lines focus(desktop.focusKeys().begin() + static_cast<long>(before),
                          desktop.focusKeys().end());
        EXPECT_EQ(told, k.told);
        if (k.told.empty()) {
            EXPECT_EQ(focus, k.focus);
        } else {
            // Ctrl and Alt go to the window, down and up; the key to the program alone.
            EXPECT_EQ(focus, (Lines{"17 down", "18 down", "18 up", "17 up"}));
        }
    }
    EXPECT_TRUE(desktop.trace().empty());  // the user's keys are not the program's
}

TEST_F(SimKeyGrabsTest, AHeldComboIsOnePressHoweverItsKeyRepeats) {
    ASSERT_EQ(grabs->grab(2, kCtrlAltT), GrabResult::Grabbed);
    desktop.userPressCombo(kCtrlAltT);
    for (int i = 0; i < 3; ++i) desktop.userRepeatKey('T');
    EXPECT_EQ(told, Lines{"2 down"});
    // Ctrl let go of first: the press lasts until the key is let go of.
    desktop.userKeyUp(vk::Control);
    EXPECT_EQ(told, Lines{"2 down"});
    desktop.userKeyUp('T');
    desktop.userKeyUp(vk::Menu);
    EXPECT_EQ(told, (Lines{"2 down", "2 up"}));
    EXPECT_EQ(desktop.focusKeys(), (Lines{"17 down", "18 down", "18 up"}));
    // A key that is not grabbed repeats in the window, and is pressed once.
    desktop.asyncKeyState('Y');
    desktop.userKeyDown('Y');
    desktop.userRepeatKey('Y');
    desktop.userRepeatKey('Y');
    EXPECT_EQ(desktop.asyncKeyState('Y'), 0x8001);
    EXPECT_EQ(desktop.asyncKeyState('Y'), 0x8000);  // the repeats are no presses
    desktop.userKeyUp('Y');
    EXPECT_EQ(desktop.focusKeys(),
              (Lines{"17 down", "18 down", "18 up", "89 down", "89 repeat", "89 repeat", "89 up"}));
}

TEST_F(SimKeyGrabsTest, TheKeyStateHearsAGrabbedCombo) {
    ASSERT_EQ(grabs->grab(1, kCtrlAltT), GrabResult::Grabbed);
    desktop.asyncKeyState('T');
    tap(kCtrlAltT);
    EXPECT_EQ(desktop.asyncKeyState('T'), 1);
}

TEST_F(SimKeyGrabsTest, ACombinationHeldElsewhereIsTakenAndLeavesTheIdWithNothing) {
    const KeyCombo ctrlAltU{'U', true, true};
    desktop.hotKeys().setHeldElsewhere(ctrlAltU, true);
    ASSERT_EQ(grabs->grab(1, kCtrlAltT), GrabResult::Grabbed);
    EXPECT_EQ(grabs->grab(1, ctrlAltU), GrabResult::Taken);
    EXPECT_TRUE(desktop.hotKeys().grabbed().empty());
    tap(kCtrlAltT);
    tap(ctrlAltU);
    EXPECT_TRUE(told.empty());
    // Let go of by the other program, it is the program's.
    desktop.hotKeys().setHeldElsewhere(ctrlAltU, false);
    EXPECT_EQ(grabs->grab(1, ctrlAltU), GrabResult::Grabbed);
    tap(ctrlAltU);
    EXPECT_EQ(told, (Lines{"1 down", "1 up"}));
}

TEST_F(SimKeyGrabsTest, AnIdMovesToItsNewComboAndAComboToItsNewId) {
    const KeyCombo superF9{vk::F9, false, false, false, true};
    ASSERT_EQ(grabs->grab(1, kCtrlAltT), GrabResult::Grabbed);
    ASSERT_EQ(grabs->grab(1, superF9), GrabResult::Grabbed);  // moved: T is free again
    ASSERT_EQ(grabs->grab(2, superF9), GrabResult::Grabbed);  // the combo's new id
    EXPECT_EQ(desktop.hotKeys().grabbed(), (std::map<int, KeyCombo>{{2, superF9}}));
    tap(kCtrlAltT);
    tap(superF9);
    EXPECT_EQ(told, (Lines{"2 down", "2 up"}));
    grabs->ungrab(2);
    grabs->ungrab(2);  // an id not grabbed is passed over
    tap(superF9);
    EXPECT_EQ(told, (Lines{"2 down", "2 up"}));
    EXPECT_TRUE(desktop.hotKeys().grabbed().empty());
}

TEST(SimKeyGrabsCapabilityTest, ADesktopWithoutThemCannotBeAskedForHotKeys) {
    SimEventLoop loop;
    SimDesktop desktop(loop);
    EXPECT_TRUE(desktop.capabilities().has(Capability::HotKeyGrabs));
    desktop.withhold(Capability::HotKeyGrabs);
    EXPECT_THROW(desktop.keyGrabs(), std::logic_error);
}

}  // namespace
}  // namespace quorvin::sim
