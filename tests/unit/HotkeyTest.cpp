#include <set>

#include "PlaybackFixture.h"
#include "platform/VirtualKeys.h"

namespace quorvin::test {
namespace {

// Every case runs twice: with watchers that poll, and with watchers that rest until the
// desktop tells them that a key or the pointer changed.
class HotkeyTest : public PlaybackTest, public ::testing::WithParamInterface<bool> {
  protected:
    HotkeyTest() : PlaybackTest(GetParam()) {
        for (int i = 0; i < 4; ++i) addRow({"0", "0", "No Click", "", "0", "0", "0"}, false, "NEW");
    }
};

TEST_P(HotkeyTest, F12StoresThePointerInEverySelectedRow) {
    sim.desktop.userMovePointer({321, 123});
    for (int r : {0, 2, 3}) program.steps.setSelected(r, true);
    sim.loop.runFor(60);  // the position panels follow the pointer
    EXPECT_EQ(program.panels.panel(Panel::PointerX), "321");
    sim.desktop.userTapKey(vk::F12);
    sim.loop.runFor(100);
    for (int r : {0, 2, 3}) {
        EXPECT_EQ(program.steps.cell(r, ColX), "321");
        EXPECT_EQ(program.steps.cell(r, ColY), "123");
        EXPECT_TRUE(program.steps.at(r).checked);
        EXPECT_EQ(program.steps.at(r).tag, "");
    }
    EXPECT_EQ(program.steps.cell(1, ColX), "0");
    EXPECT_EQ(program.steps.at(1).tag, "NEW");
}

TEST_P(HotkeyTest, HotKeysRestDuringARecording) {
    program.steps.setSelected(0, true);
    program.mode.startRecording("ESCAPE");
    sim.desktop.userTapKey(vk::F12);
    sim.desktop.userTapKey(vk::F10);
    sim.loop.runFor(100);
    EXPECT_EQ(program.steps.cell(0, ColX), "0");
    EXPECT_TRUE(sim.dialogs.boxes().empty());
}

TEST_P(HotkeyTest, F10PausesUntilOk) {
    sim.dialogs.setBoxDuration(4000);
    sim.desktop.userTapKey(vk::F10);
    sim.loop.runFor(100);
    ASSERT_EQ(sim.dialogs.boxes().size(), 1u);
    EXPECT_EQ(sim.dialogs.boxes()[0].text, "Paused. Press OK to resume.");
    EXPECT_EQ(sim.dialogs.boxes()[0].caption, "PAUSED");
    EXPECT_EQ(sim.loop.tickCount(), 4100);  // nothing ran while the box was open
}

TEST_P(HotkeyTest, F11MovesToTheNextRowAndAddsOneAtTheEnd) {
    program.steps.setSelected(2, true);
    program.steps.setFocusRow(2);
    sim.desktop.userTapKey(vk::F11);
    sim.loop.runFor(200);
    EXPECT_EQ(program.steps.focusRow(), 3);
    EXPECT_TRUE(program.steps.at(3).selected);
    EXPECT_FALSE(program.steps.at(2).selected);
    sim.desktop.userTapKey(vk::F11);
    sim.loop.runFor(200);
    ASSERT_EQ(program.steps.count(), 5);
    EXPECT_EQ(program.steps.at(4).tag, "NEW");
    EXPECT_TRUE(program.steps.at(4).selected);
    EXPECT_EQ(program.steps.selectedCount(), 1);
    program.steps.setSelected(0, true);  // two selected: F11 does nothing
    sim.desktop.userTapKey(vk::F11);
    sim.loop.runFor(200);
    EXPECT_EQ(program.steps.count(), 5);
}

TEST_P(HotkeyTest, F11IsOffDuringARun) {
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "2");
    program.steps.setFocusRow(3);
    sim.loop.at(500, [&] { sim.desktop.userKeyDown(vk::F11); });
    playback.runner.start();
    EXPECT_EQ(program.steps.count(), 4);
}

TEST_P(HotkeyTest, F11TappedDuringARunDoesNothingAfterIt) {
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "2");
    program.steps.setSelected(3, true);
    program.steps.setFocusRow(3);
    sim.loop.at(500, [&] { sim.desktop.userTapKey(vk::F11); });
    playback.runner.start();
    program.steps.setSelected(0, false);
    program.steps.setSelected(3, true);
    program.steps.setFocusRow(3);
    sim.loop.runFor(1000);
    EXPECT_EQ(program.steps.count(), 4);
    EXPECT_EQ(program.steps.focusRow(), 3);
}

TEST_P(HotkeyTest, OnlyTheStopKeyIsTakenAndOnlyDuringARun) {
    EXPECT_TRUE(sim.desktop.takenKeys().empty());  // the hot keys are never taken
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "2");
    program.steps.setChecked(1, true);
    program.steps.setCell(1, ColAdditional, "ab");  // typing suspends the stop key's timer
    program.steps.setCell(1, ColSecs, "1");
    std::vector<std::set<int>> inRun;
    for (int at = 100; at < 3000; at += 50) {
        sim.loop.at(at, [&] {
            if (program.runButtons.start().enabled) return;  // over
            inRun.push_back(sim.desktop.takenKeys());
        });
    }
    playback.runner.start();
    EXPECT_GE(inRun.size(), 50u);
    for (const auto& keys : inRun) EXPECT_EQ(keys, std::set<int>{vk::Escape});
    EXPECT_TRUE(sim.desktop.takenKeys().empty());
    std::set<int> inWait;
    // Another stop key for the next run; the one taken before was given back.
    program.controls.setCover(GridCover::StopKey);
    ASSERT_TRUE(graph.stopKeyChoice.listKey(vk::Return, "F6"));
    sim.loop.at(sim.loop.tickCount() + 500, [&] { inWait = sim.desktop.takenKeys(); });
    playback.runner.start();
    EXPECT_EQ(inWait, std::set<int>{vk::F1 + 5});
    EXPECT_TRUE(sim.desktop.takenKeys().empty());
}

TEST_P(HotkeyTest, AStopKeyHeldFromBeforeTheRunEndsItOnlyWhenPressedAgain) {
    for (int r : {0, 1}) {
        program.steps.setChecked(r, true);
        program.steps.setCell(r, ColSecs, "2");
    }
    sim.desktop.userKeyDown(vk::Escape);  // still down from a recording it ended, say
    sim.loop.at(1000, [&] { sim.desktop.userKeyUp(vk::Escape); });
    sim.loop.at(3000, [&] { sim.desktop.userKeyDown(vk::Escape); });
    sim.loop.at(3100, [&] { sim.desktop.userKeyUp(vk::Escape); });
    playback.runner.start();
    EXPECT_TRUE(program.run.stoppedByKey);
    EXPECT_GE(sim.loop.tickCount(), 3000);
    EXPECT_LE(sim.loop.tickCount(), 3100);
}

TEST_P(HotkeyTest, AHotKeyHeldFromBeforeTheRunActsOnlyWhenPressedAgain) {
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "3");
    for (int c : {ColX, ColY}) program.steps.setCell(0, c, "-1");  // the pointer stays
    const auto rowsAt = [&](const std::string& x) {
        int n = 0;
        for (int r = 0; r < program.steps.count(); ++r) n += program.steps.cell(r, ColX) == x;
        return n;
    };
    sim.desktop.userMovePointer({77, 88});
    sim.desktop.userKeyDown(vk::F12);
    sim.loop.at(10, [&] { program.steps.setSelected(2, true); });  // the run clears the selection
    int whileHeld = -1;
    sim.loop.at(999, [&] { whileHeld = rowsAt("77"); });
    sim.loop.at(1000, [&] { sim.desktop.userKeyUp(vk::F12); });
    sim.loop.at(1500, [&] { sim.desktop.userMovePointer({55, 66}); });
    sim.loop.at(2000, [&] { sim.desktop.userTapKey(vk::F12); });
    playback.runner.start();
    EXPECT_EQ(whileHeld, 0);
    EXPECT_GE(rowsAt("55"), 1);  // pressed anew, it writes into the selected row
}

TEST_P(HotkeyTest, KeysPressedBeforeARunDoNotActInIt) {
    for (int r : {0, 1}) {
        program.steps.setChecked(r, true);
        program.steps.setCell(r, ColSecs, "2");
    }
    // Escape closing a menu, F10 and F12 tapped while the grid was being edited.
    for (int key : {vk::Escape, vk::F10, vk::F12}) sim.desktop.userTapKey(key);
    const auto start = sim.loop.tickCount();
    playback.runner.start();
    EXPECT_GE(sim.loop.tickCount() - start, 4000);  // both steps waited in full
    EXPECT_TRUE(sim.dialogs.boxes().empty());       // no pause box
    EXPECT_EQ(program.steps.cell(0, ColX), "0");    // F12 wrote nothing
}

TEST_P(HotkeyTest, TheStopKeyPanelStoresTheChoice) {
    program.controls.setCover(GridCover::StopKey);
    EXPECT_FALSE(graph.stopKeyChoice.listKey('A', "F6"));
    EXPECT_TRUE(graph.stopKeyChoice.listKey(vk::Return, "F6"));
    EXPECT_EQ(program.run.stopKey, 117);
    EXPECT_EQ(program.settings.read("StopKey"), "117");
    EXPECT_EQ(program.panels.panel(Panel::StopKey), "F6");
    EXPECT_EQ(program.panels.panel(Panel::Message), "StopKey successfully changed to F6");
    EXPECT_TRUE(program.controls.mainFrameVisible());
    EXPECT_NE(program.controls.cover(), GridCover::StopKey);
    program.controls.setCover(GridCover::StopKey);
    EXPECT_TRUE(graph.stopKeyChoice.listKey(vk::Escape, "F2"));
    EXPECT_EQ(program.run.stopKey, 117);
    EXPECT_NE(program.controls.cover(), GridCover::StopKey);
}

TEST_P(HotkeyTest, TheStopKeyEndsARecordingFirst) {
    struct Clicks : RecordControl {
        void toggleRecording() override { calls.push_back("record"); }
        std::vector<std::string> calls;
    } record;
    Playback recording(program, sim.desktop, &record);
    program.mode.startRecording("ESCAPE");
    recording.timers.stopTimer().setEnabled(true);
    sim.desktop.userTapKey(27);
    sim.loop.runFor(20);
    EXPECT_EQ(record.calls, std::vector<std::string>{"record"});
    EXPECT_TRUE(program.run.stopFlag);
    EXPECT_FALSE(recording.timers.stopTimer().enabled());
}

// The watchers at rest, on a desktop that tells them when something changes.
class RestingHotkeyTest : public PlaybackTest {
  protected:
    RestingHotkeyTest() : PlaybackTest(true) {
        for (int i = 0; i < 4; ++i) addRow({"0", "0", "No Click", "", "0", "0", "0"}, false);
        sim.loop.runFor(10'000);  // nothing changes meanwhile
    }
    bool watchersResting() {
        return playback.hotKeys.hotkeyTimer().resting() &&
               playback.hotKeys.shiftNextTimer().resting() &&
               playback.hotKeys.pointerTimer().resting();
    }
};

TEST_F(RestingHotkeyTest, AfterRestingThePanelAndF12FollowTheUserAtOnce) {
    ASSERT_TRUE(watchersResting());
    program.steps.setSelected(1, true);
    sim.desktop.userMovePointer({321, 123});
    sim.loop.runFor(1);
    EXPECT_EQ(program.panels.panel(Panel::PointerX), "321");
    sim.desktop.userTapKey(vk::F12);
    sim.loop.runFor(1);
    EXPECT_EQ(program.steps.cell(1, ColX), "321");
    EXPECT_EQ(program.steps.cell(1, ColY), "123");
    sim.loop.runFor(1000);
    EXPECT_TRUE(watchersResting());
}

TEST_F(RestingHotkeyTest, OtherKeysLeaveTheKeyWatchersResting) {
    // Another program types for a second, while the program is idle and then in a wait.
    const auto typeFor = [&](std::int64_t from) {
        for (std::int64_t t = from; t < from + 1000; t += 10) {
            sim.loop.at(t, [&] { sim.desktop.userTapKey('A'); });
        }
    };
    int awake = 0, looks = 0;
    const auto look = [&](std::int64_t from, bool inRun) {
        for (std::int64_t t = from + 5; t < from + 1000; t += 10) {
            sim.loop.at(t, [&, inRun] {
                ++looks;
                const bool resting = inRun ? playback.timers.stopTimer().resting()
                                           : playback.hotKeys.hotkeyTimer().resting() &&
                                                 playback.hotKeys.shiftNextTimer().resting();
                if (!resting) ++awake;
            });
        }
    };
    const std::int64_t idle = sim.loop.tickCount() + 10;
    typeFor(idle);
    look(idle, false);
    sim.loop.runFor(1100);
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "3");
    const std::int64_t wait = sim.loop.tickCount() + 500;
    typeFor(wait);
    look(wait, true);
    playback.runner.start();
    EXPECT_EQ(looks, 200);
    EXPECT_EQ(awake, 0);
    // Their own keys still wake them at once.
    sim.desktop.userTapKey(vk::F12);
    sim.loop.runFor(1);
    EXPECT_FALSE(playback.hotKeys.hotkeyTimer().resting());
}

TEST_F(RestingHotkeyTest, APointerMoveNobodyToldOfIsSeenWithinASecond) {
    sim.desktop.setTellsInput(false);  // another program warps the pointer silently
    sim.desktop.userMovePointer({40, 50});
    sim.desktop.setTellsInput(true);
    sim.loop.runFor(1000);
    EXPECT_EQ(program.panels.panel(Panel::PointerX), "40");
    EXPECT_EQ(program.panels.panel(Panel::PointerY), "50");
}

// A run that starts as soon as the program is made (a script given on the command line),
// before the pointer's watcher ever rested.
class JustMadeHotkeyTest : public PlaybackTest {
  protected:
    JustMadeHotkeyTest() : PlaybackTest(true) {}
};

TEST_F(JustMadeHotkeyTest, ARunAtOnceIsNotToldOfItsMovesEither) {
    for (int r = 0; r < 50; ++r)
        addRow({std::to_string(r * 10), "200", "No Click", "", "0", "0", "0"});
    std::vector<bool> told;
    sim.loop.at(sim.loop.tickCount(), [&] { told.push_back(sim.desktop.pointerMovesTold()); });
    start();
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(RestingHotkeyTest, WhileThePanelFollowsARunItIsNotToldOfEveryMove) {
    ASSERT_TRUE(sim.desktop.pointerMovesTold());
    for (int r = 0; r < 4; ++r) {
        program.steps.setChecked(r, true);
        program.steps.setCell(r, ColX, std::to_string(100 + r));
        program.steps.setCell(r, ColY, "200");
        program.steps.setCell(r, ColSecs, "0.5");
    }
    std::vector<bool> told;
    const auto t = sim.loop.tickCount();
    for (int ms : {600, 1100, 1600}) {
        sim.loop.at(t + ms, [&] { told.push_back(sim.desktop.pointerMovesTold()); });
    }
    start();
    EXPECT_EQ(told, (std::vector<bool>{false, false, false}));
    sim.loop.runFor(1000);
    EXPECT_TRUE(sim.desktop.pointerMovesTold());  // resting again, told of the next move
    EXPECT_EQ(program.panels.panel(Panel::PointerX), "103");
    sim.desktop.userMovePointer({7, 8});
    sim.loop.runFor(1);
    EXPECT_EQ(program.panels.panel(Panel::PointerX), "7");
}

TEST_F(RestingHotkeyTest, AHeldF11MovesOnAtEveryTickUntilLetGo) {
    program.steps.setSelected(0, true);
    program.steps.setFocusRow(0);
    const auto t = sim.loop.tickCount();
    sim.desktop.userKeyDown(vk::F11);
    sim.loop.at(t + 500, [&] { sim.desktop.userKeyUp(vk::F11); });
    sim.loop.runFor(1000);
    // Ticks at once, at 200 and at 400 while held; the tick after the release moves nothing.
    EXPECT_EQ(program.steps.focusRow(), 3);
    EXPECT_EQ(program.steps.count(), 4);
    EXPECT_TRUE(watchersResting());
}

TEST_F(RestingHotkeyTest, TheStopKeyEndsAWaitAtOnceAfterResting) {
    program.steps.setChecked(0, true);
    program.steps.setCell(0, ColSecs, "30");
    bool restedInTheWait = false;
    const auto t = sim.loop.tickCount();
    sim.loop.at(t + 5000, [&] {
        restedInTheWait = playback.timers.stopTimer().resting();
        sim.desktop.userTapKey(vk::Escape);
    });
    start();
    EXPECT_TRUE(restedInTheWait);
    EXPECT_TRUE(program.run.stoppedByKey);
    EXPECT_LE(sim.loop.tickCount() - t, 5001);
}

INSTANTIATE_TEST_SUITE_P(Watchers, HotkeyTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Resting" : "Polling"; });

}  // namespace
}  // namespace quorvin::test
