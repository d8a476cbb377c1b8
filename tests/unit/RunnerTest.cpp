#include <cmath>

#include "PlaybackFixture.h"
#include "core/base/Failure.h"

namespace quorvin::test {
namespace {

// Watches one column of the list and notes every text it takes.
class ColumnWatch : public StepListObserver {
  public:
    ColumnWatch(StepList& steps, int column) : steps_(steps), column_(column) {
        steps.setObserver(this);
    }
    ~ColumnWatch() override { steps_.setObserver(nullptr); }
    void beforeInsert(int, int) override {}
    void afterInsert() override {}
    void beforeRemove(int, int) override {}
    void afterRemove() override {}
    void beforeReset() override {}
    void afterReset() override {}
    void changed(int first, int last, int firstColumn, int lastColumn) override {
        if (first == last && firstColumn == column_ && lastColumn == column_) {
            texts.push_back(steps_.cell(first, column_));
        }
    }
    std::vector<std::string> texts;

  private:
    StepList& steps_;
    int column_;
};

class RunnerTest : public PlaybackTest {};

TEST_F(RunnerTest, AStepRepeatsItsCountPlusOneTimes) {
    addRow({"300", "200", "Left Click", "", "0", "1", "2"});
    ColumnWatch repeat(program.steps, ColRepeat);
    start();
    EXPECT_EQ(buttons(), "0:0x6 1000:0x6 2000:0x6");
    EXPECT_EQ(repeat.texts, (std::vector<std::string>{"1", "0", "-1", "2"}));
    EXPECT_EQ(program.steps.cell(0, ColRepeat), "2");
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "1");  // once per step
    EXPECT_EQ(sim.loop.tickCount(), 3000);
}

TEST_F(RunnerTest, OnlyCheckedRowsPlayButEveryRowTurnsBlue) {
    addRow({"10", "10", "Left Click", "", "0", "0", "0"}, false);
    addRow({"20", "30", "Right Click", "", "0", "0", "-4"});
    start();
    EXPECT_EQ(buttons(), "0:0x18");
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{20, 30}));
    for (int r = 0; r < 2; ++r) EXPECT_EQ(program.steps.at(r).foreColor, kButtonText);
    EXPECT_TRUE(program.steps.at(0).selected);  // STOP selects the first row
    EXPECT_TRUE(program.runButtons.start().enabled);
}

TEST_F(RunnerTest, StartWithNoCheckedStepSaysSoAndPlaysNothing) {
    addRow({"10", "10", "Left Click", "", "0", "0", "0"}, false);
    start();
    EXPECT_EQ(program.panels.panel(Panel::Message), "No step is checked.");
    EXPECT_EQ(buttons(), "");
    EXPECT_TRUE(program.runButtons.start().enabled);
    addRow({"20", "30", "Right Click", "", "0", "0", "0"});
    start();
    EXPECT_NE(program.panels.panel(Panel::Message), "No step is checked.");
}

TEST_F(RunnerTest, MinusOneKeepsThePointersCoordinate) {
    sim.desktop.userMovePointer({640, 480});
    addRow({"-1", "300", "No Click", "", "0", "0", "0"});
    addRow({"50", "-1", "No Click", "", "0", "0", "0"});
    start();
    const auto lines = sim.desktop.traceLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"0 setcursor 640,300", "0 setcursor 50,300"}));
}

TEST_F(RunnerTest, RndCellsDrawValuesInTheirRangeAndComeBack) {
    addRow({"RND(100,10,0)", "rnd(,5,)", "No Click", "", "0", "0", "RND(1,3,0)"});
    std::set<int> xs;
    for (int i = 0; i < 40; ++i) {
        sim.desktop.clearTrace();
        start();
        const auto& moves = sim.desktop.trace();
        ASSERT_GE(moves.size(), 1u);
        int x = -1, y = -1;
        std::sscanf(moves[0].what.c_str(), "setcursor %d,%d", &x, &y);
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 109);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 4);
        xs.insert(x);
        EXPECT_EQ(program.steps.cell(0, ColRepeat), "RND(1,3,0)");
        sim.loop.runFor(7);  // a new seed for the next run
    }
    EXPECT_GT(xs.size(), 3u);
}

TEST_F(RunnerTest, UnbalancedButtonsStopTheRunBeforeItStarts) {
    addRow({"1", "1", "Left Up", "", "0", "0", "0"});
    addRow({"1", "1", "No Click", "", "0", "0", "0"});
    addRow({"1", "1", "Left Down", "", "0", "0", "0"});
    start();
    EXPECT_EQ(sim.dialogs.boxTexts(),
              (std::vector<std::string>{"Pressing Left Up before Left Down does not do anything.",
                                        "Left Down is not followed by Left Up."}));
    EXPECT_EQ(sim.dialogs.boxes()[1].icon, MessageIcon::Critical);
    EXPECT_EQ(program.panels.panel(Panel::Message), "Left Down is not followed by Left Up.");
    EXPECT_TRUE(sim.desktop.trace().empty());
    EXPECT_FALSE(fileExists(data("Data.dat")));  // not even saved
}

TEST_F(RunnerTest, BalanceCountsUncheckedRowsAndTheRightButtonWins) {
    addRow({"1", "1", "Left Down", "", "0", "0", "0"}, false);
    addRow({"1", "1", "Right Down", "", "0", "0", "0"});
    start();
    EXPECT_EQ(sim.dialogs.boxTexts(),
              std::vector<std::string>{"Right Down is not followed by Right Up."});
    program.steps.setCell(0, ColButton, "Right Up");
    program.steps.setCell(1, ColButton, "Right Up");
    program.steps.insert(0, program.steps.at(1));
    program.steps.setCell(0, ColButton, "Right Down");
    start();
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Pressing Right Up before Right Down does not do anything.");
}

TEST_F(RunnerTest, AnEmptyListDoesNothing) {
    start();
    EXPECT_TRUE(sim.dialogs.boxes().empty());
    EXPECT_FALSE(playback.timers.stopTimer().enabled());
    EXPECT_FALSE(fileExists(data("Data.dat")));
}

TEST_F(RunnerTest, AStartedRunSavesTheListAndLocksTheWindow) {
    addRow({"1", "1", "No Click", "", "0", "2", "0"});
    addRow({"1", "1", "No Click", "", "0", "0", "0"}, false, "NEW");
    sim.loop.at(1000, [&] {
        EXPECT_FALSE(program.runButtons.start().enabled);
        EXPECT_FALSE(program.runButtons.record().enabled);
        EXPECT_FALSE(program.controls.toolEnabledFor(ToolButton::Load));
        EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Exit));
        EXPECT_FALSE(program.controls.gridEnabled());
        EXPECT_TRUE(playback.timers.stopTimer().enabled());
        EXPECT_FALSE(playback.hotKeys.shiftNextTimer().enabled());
        EXPECT_EQ(program.steps.at(0).foreColor, kRunBlue);
    });
    start();
    EXPECT_EQ(readFile(data("Data.dat")), "True|||1||1||1||No Click||||0||2||0\r\n");
    EXPECT_EQ(program.steps.count(), 2);  // untouched rows stay in the list
    EXPECT_TRUE(program.controls.gridEnabled());
    EXPECT_TRUE(playback.hotKeys.shiftNextTimer().enabled());
    EXPECT_FALSE(playback.timers.stopTimer().enabled());
}

TEST_F(RunnerTest, StopDuringALongDelayEndsWithinASecond) {
    addRow({"1", "1", "No Click", "", "1", "30", "5"});
    sim.loop.at(5300, [&] { playback.runner.stop(); });
    start();
    EXPECT_LE(sim.loop.tickCount(), 6300);
    EXPECT_GE(sim.loop.tickCount(), 5300);
    EXPECT_EQ(program.steps.cell(0, ColRepeat), "5");
}

TEST_F(RunnerTest, TheStopKeyHeldDuringAWaitEndsTheRunAtTheNextPoll) {
    addRow({"1", "1", "No Click", "", "0", "90", "0"});
    sim.loop.at(2505, [&] { sim.desktop.userKeyDown(27); });
    start();
    EXPECT_EQ(sim.loop.tickCount(), 2520);
    EXPECT_TRUE(program.run.stopFlag);
}

TEST_F(RunnerTest, ATappedStopKeyIsSeenToo) {
    program.run.stopKey = 117;  // F6
    addRow({"1", "1", "No Click", "", "0", "9", "0"});
    sim.loop.at(3001, [&] { sim.desktop.userTapKey(117); });
    start();
    EXPECT_EQ(sim.loop.tickCount(), 3020);
}

TEST_F(RunnerTest, TypingTheStopKeyDoesNotStopTheRun) {
    addRow({"1", "1", "No Click", "%e$e", "0", "1", "0"});
    addRow({"1", "1", "Left Click", "", "0", "0", "0"});
    start();
    EXPECT_EQ(buttons(), "1200:0x6");  // the second step ran
}

TEST_F(RunnerTest, RepeatPlaysPassAfterPassUntilStopped) {
    program.mode.toggleRepeat();
    ASSERT_TRUE(program.mode.repeat());
    addRow({"1", "1", "Left Click", "", "0", "1", "0"});
    addRow({"1", "1", "No Click", "", "0", "1", "0"});
    sim.loop.at(10500, [&] { playback.runner.stop(); });
    start();
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "11");
    EXPECT_EQ(buttons(), "0:0x6 2000:0x6 4000:0x6 6000:0x6 8000:0x6 10000:0x6");
}

TEST_F(RunnerTest, StepsWithNoTextAndNoDelayStayStoppableWithRepeat) {
    program.mode.toggleRepeat();
    addRow({"1", "1", "No Click", "", "0", "0", "0"});
    int polls = 0;
    std::function<void()> poll = [&] {
        if (++polls == 500)
            playback.runner.stop();
        else
            sim.loop.at(0, poll);
    };
    sim.loop.at(0, poll);
    start();
    EXPECT_EQ(polls, 500);
    EXPECT_GE(std::stoi(program.panels.panel(Panel::StepCounter)), 499);
}

TEST_F(RunnerTest, ARunLetsGoOfEverythingItHolds) {
    addRow({"1", "1", "Left Down", "%s%cab", "0", "5", "0"});
    addRow({"5", "5", "Left Up", "", "0", "0", "0"});
    addRow({"1", "1", "Right Down", "", "0", "0", "0"});
    addRow({"5", "5", "Right Up", "", "0", "0", "0"});
    sim.loop.at(3000, [&] { playback.runner.stop(); });
    start();
    EXPECT_TRUE(sim.desktop.keysHeld().empty());
    EXPECT_FALSE(sim.desktop.leftButtonDown());
    const auto k = keys();
    EXPECT_EQ(k.substr(k.size() - 7), "17- 16-") << k;
    EXPECT_EQ(buttons(), "0:0x2 3000:0x4");
}

TEST_F(RunnerTest, ABadCellEndsTheRunAndRestoresTheRow) {
    program.options.set(Option::MinimizeOnStart, true);
    addRow({"1", "1", "Left Click", "", "0", "1", "3"});
    addRow({"abc", "1", "Left Click", "", "0", "0", "7"});
    start();
    EXPECT_NE(errorLog().find("Type mismatch 13 StartButton"), std::string::npos) << errorLog();
    EXPECT_EQ(program.steps.cell(1, ColRepeat), "7");
    EXPECT_EQ(program.steps.at(1).foreColor, kButtonText);
    EXPECT_EQ(program.window.windowShow(), WindowShow::Normal);
    EXPECT_TRUE(program.runButtons.start().enabled);
    EXPECT_EQ(buttons(), "0:0x6 1000:0x6 2000:0x6 3000:0x6");
}

TEST_F(RunnerTest, TheFirstRunExampleSwitchesAutoStartOff) {
    program.settings.write("AutoStart", "1");
    program.settings.load();
    program.run.firstRun = true;
    addRow({"1", "1", "No Click", "", "0", "0", "0"});
    start();
    EXPECT_EQ(program.settings.read("AutoStart"), "0");
    EXPECT_FALSE(program.options.autoStart());
    EXPECT_FALSE(program.run.firstRun);
}

TEST_F(RunnerTest, WindowCommandsUseTheCellsAsWritten) {
    const WindowId w = sim.desktop.addWindow("Editor", {10, 20, 110, 220});
    sim.desktop.userMovePointer({500, 500});
    addRow({"-1", "40", "No Click", "%winmov Editor", "0", "0", "0"});
    start();
    ASSERT_TRUE(sim.desktop.windowRect(w));
    EXPECT_EQ(*sim.desktop.windowRect(w), (Rect{10, 40, 110, 240}));
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{500, 40}));
}

TEST_F(RunnerTest, SmoothTravelGoesDiagonallyThenStraight) {
    program.options.set(Option::SmoothPointer, true);
    sim.desktop.userMovePointer({100, 100});
    addRow({"300", "120", "No Click", "", "0", "0", "0"});
    start();
    std::vector<Point> path;
    for (const auto& e : sim.desktop.trace()) {
        int nx = 0, ny = 0;
        if (std::sscanf(e.what.c_str(), "mouse 0x8001 %d,%d", &nx, &ny) != 2) continue;
        EXPECT_EQ(e.time, 0);  // no pause between moves
        path.push_back({static_cast<int>(std::lround(nx * 1024 / 65535.0)),
                        static_cast<int>(std::lround(ny * 768 / 65535.0))});
    }
    ASSERT_GE(path.size(), 100u);
    ASSERT_LE(path.size(), 102u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(path[i], (Point{102 + 2 * i, 102 + 2 * i}));
    for (std::size_t i = 10; i < path.size(); ++i) EXPECT_EQ(path[i].y, 120) << i;
    EXPECT_EQ(path.back(), (Point{300, 120}));
    EXPECT_EQ(sim.desktop.traceLines().back(), "0 setcursor 300,120");
}

TEST_F(RunnerTest, SmoothTravelEndsWhenTheTargetIsOffTheScreen) {
    program.options.set(Option::SmoothPointer, true);
    addRow({"5000", "-300", "No Click", "", "0", "0", "0"});
    start();
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{1023, 0}));
}

// Numbers too big for what they become take the overflow path instead of wrapping around.
TEST_F(RunnerTest, HugeNumbersAreAnOverflowNotAWrapAround) {
    const struct {
        int column;
        const char* cell;
        const char* logged;
    } cases[] = {
        {ColX, "RND(1e300,0,0)", "Overflow 6 StartButton"},
        {ColSecs, "RND(1e300,0,0)", "Overflow 6 StartButton"},
        {ColSecs, "1e300", "Overflow 6 Pause 1"},
        {ColMins, "1e307", "Overflow 6 Pause 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        program.steps.clear();
        writeFile(data("Error.log"), "");
        addRow({"10", "20", "No Click", "", "0", "0", "0"});
        program.steps.setCell(0, c.column, c.cell);
        start();
        EXPECT_NE(errorLog().find(c.logged), std::string::npos) << errorLog();
        EXPECT_FALSE(playback.runner.running());
    }
    program.steps.clear();
    writeFile(data("Error.log"), "");
    addRow({"10", "20", "No Click", "", "0", "0", "0"});
    program.panels.setPanel(Panel::StepCounter, "1e300");
    start();
    EXPECT_NE(errorLog().find("Overflow 6 StartButton"), std::string::npos) << errorLog();
    program.panels.setPanel(Panel::StepCounter, "123456789012");
    start();
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "123456789013");
}

}  // namespace
}  // namespace quorvin::test
