#include <gtest/gtest.h>

#include "platform/sim/SimPlatform.h"

namespace quorvin::sim {
namespace {

TEST(SimEventLoopTest, TimersFireAtExactVirtualTimes) {
    SimEventLoop loop;
    std::vector<std::int64_t> fast, slow;
    auto t20 = loop.createTimer(20, [&] { fast.push_back(loop.tickCount()); });
    auto t50 = loop.createTimer(50, [&] { slow.push_back(loop.tickCount()); });
    t20->setEnabled(true);
    t50->setEnabled(true);
    loop.runFor(100);
    EXPECT_EQ(fast, (std::vector<std::int64_t>{20, 40, 60, 80, 100}));
    EXPECT_EQ(slow, (std::vector<std::int64_t>{50, 100}));
    t20->setEnabled(false);
    loop.runFor(100);
    EXPECT_EQ(fast.size(), 5u);
    t50.reset();  // a destroyed timer never fires again
    loop.runFor(100);
    EXPECT_EQ(slow.size(), 4u);
}

TEST(SimEventLoopTest, WaitingJumpsToTheNextEventButNotPastTheLimit) {
    SimEventLoop loop;
    int seen = 0;
    loop.at(2500, [&] { ++seen; });
    loop.waitForEvent(1000);
    EXPECT_EQ(loop.tickCount(), 1000);
    EXPECT_EQ(seen, 0);
    loop.waitForEvent(10000);
    EXPECT_EQ(loop.tickCount(), 2500);
    EXPECT_EQ(seen, 1);
    loop.processEvents();  // nothing pending: the clock stands still
    EXPECT_EQ(loop.tickCount(), 2500);
    EXPECT_EQ(loop.currentTime(), 1'800'000'002);
}

TEST(SimEventLoopTest, ATimerThatLetsEventsRunIsNotReentered) {
    SimEventLoop loop;
    int depth = 0, maxDepth = 0, ticks = 0, ticksWhileInside = -1;
    std::unique_ptr<Timer> t = loop.createTimer(10, [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        if (ticks == 1) {
            loop.runFor(100);
            ticksWhileInside = ticks;
        }
        --depth;
    });
    t->setEnabled(true);
    loop.runFor(10);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(ticksWhileInside, 1);
    EXPECT_EQ(ticks, 2);  // due again once its handler returned
}

TEST(SimDesktopTest, KeyStateMeansDownNowOrPressedSinceTheLastQuery) {
    SimEventLoop loop;
    SimDesktop desktop(loop);
    EXPECT_EQ(desktop.asyncKeyState(27), 0);
    desktop.userTapKey(27);  // between two polls
    EXPECT_EQ(desktop.asyncKeyState(27), 1);
    EXPECT_EQ(desktop.asyncKeyState(27), 0);
    desktop.userKeyDown(27);
    EXPECT_EQ(desktop.asyncKeyState(27), 0x8001);
    EXPECT_EQ(desktop.asyncKeyState(27), 0x8000);  // held: still seen at every poll
    desktop.userKeyUp(27);
    EXPECT_EQ(desktop.asyncKeyState(27), 0);
}

TEST(SimDesktopTest, AbsoluteMovesLandOnTheNearestPixel) {
    SimEventLoop loop;
    SimDesktop desktop(loop, {1280, 1024});
    desktop.mouseEvent(MouseFlag::Move | MouseFlag::AbsoluteMove, 51, 64);  // one pixel each
    EXPECT_EQ(desktop.cursorPos(), (Point{1, 1}));
    desktop.mouseEvent(MouseFlag::Move | MouseFlag::AbsoluteMove, 65535, 65535);
    EXPECT_EQ(desktop.cursorPos(), (Point{1279, 1023}));
    desktop.setCursorPos({-5, 5000});
    EXPECT_EQ(desktop.cursorPos(), (Point{0, 1023}));
    desktop.mouseEvent(MouseFlag::LeftDown, 0, 0);
    EXPECT_TRUE(desktop.leftButtonDown());
    loop.runFor(7);
    desktop.mouseEvent(MouseFlag::LeftUp, 0, 0);
    EXPECT_EQ(desktop.traceLines().back(), "7 mouse 0x4 0,0");
}

TEST(SimDesktopTest, WindowsKeepTheirStack) {
    SimEventLoop loop;
    SimDesktop desktop(loop);
    const WindowId a = desktop.addWindow("Notes", {10, 10, 210, 110});
    const WindowId b = desktop.addWindow("Notes", {50, 50, 150, 150});
    EXPECT_EQ(desktop.findWindow("Notes"), b);  // the front one of two namesakes
    EXPECT_EQ(desktop.findWindow("notes"), 0u);
    EXPECT_EQ(desktop.foregroundWindow(), b);
    desktop.moveWindowToBottom(b, {0, 0, 300, 200});
    EXPECT_EQ(desktop.windows().back().id, b);
    EXPECT_EQ(desktop.windowFromPoint({20, 20}), a);
    desktop.showWindow(a, ShowCommand::Maximize);
    ASSERT_TRUE(desktop.windowRect(a));
    EXPECT_EQ(*desktop.windowRect(a), (Rect{0, 0, 1024, 768}));
    desktop.showWindow(a, ShowCommand::Restore);
    ASSERT_TRUE(desktop.windowRect(a));
    EXPECT_EQ(*desktop.windowRect(a), (Rect{10, 10, 210, 110}));
    desktop.closeWindow(a);
    EXPECT_FALSE(desktop.windowRect(a));
    EXPECT_EQ(desktop.findWindow("Notes"), b);
}

TEST(SimDialogsTest, AnswersFromTheScriptAndRecordsEveryBox) {
    SimEventLoop loop;
    SimDialogs dialogs(loop);
    dialogs.answer(MessageAnswer::No);
    dialogs.setBoxDuration(1500);
    EXPECT_EQ(dialogs.messageBox("Sure?", MessageButtons::YesNo, MessageIcon::Question, "Q"),
              MessageAnswer::No);
    EXPECT_EQ(dialogs.messageBox("Again?", MessageButtons::YesNo, MessageIcon::Question, "Q"),
              MessageAnswer::Yes);
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[1].time, 1500);
    EXPECT_EQ(dialogs.boxes()[1].caption, "Q");
    FileDialogRequest req;
    EXPECT_FALSE(dialogs.openFile(req).has_value());  // nothing scripted: cancelled
}

}  // namespace
}  // namespace quorvin::sim
