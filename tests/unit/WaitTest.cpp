#include <cmath>

#include "PlaybackFixture.h"
#include "core/base/Failure.h"

namespace quorvin::test {
namespace {

class WaitTest : public PlaybackTest {
  protected:
    WaitTest() {
        program.panels.setListener([this](StatePart a) {
            if (a != StatePart::Panels) return;
            const std::string& m = program.panels.panel(Panel::Message);
            if (!m.empty() && (messages.empty() || messages.back() != m)) messages.push_back(m);
        });
    }
    ~WaitTest() override { program.panels.setListener(nullptr); }
    std::int64_t pauseTime(double delay) {
        const auto before = sim.loop.tickCount();
        playback.waiter.pause(delay);
        return sim.loop.tickCount() - before;
    }
    std::vector<std::string> messages;
};

TEST_F(WaitTest, DelaysWaitTheirTime) {
    // Long delays end at the first one-second poll at which the clock reached the rounded
    // deadline; the clock counts whole seconds from a whole second here.
    const struct {
        double delay;
        std::int64_t ms;
    } cases[] = {{0, 0}, {-5, 0}, {0.5, 500}, {1, 1000}, {1.4, 1000}, {1.6, 2000}, {90, 90000}};
    for (const auto& c : cases) EXPECT_EQ(pauseTime(c.delay), c.ms) << c.delay;
}

TEST_F(WaitTest, TheOldSystemsWaitsTakeTheSameTime) {
    sim.system.setVersion(OsVersion{1, 4, 0});
    startup.init(true);
    ASSERT_EQ(program.info.versionName, "Microsoft Windows 95");
    EXPECT_EQ(pauseTime(0.5), 500);
    EXPECT_EQ(pauseTime(1.5), 1500);  // from 0.5 s to the clock's second 2
    const auto runs = sim.loop.eventRuns();
    EXPECT_EQ(pauseTime(3), 3000);
    EXPECT_GT(sim.loop.eventRuns(), runs);  // the long wait serves events as it polls
}

TEST_F(WaitTest, TheCountdownShowsTheTimeLeft) {
    program.options.set(Option::ShowCountdown, true);
    playback.waiter.pause(0.5);
    EXPECT_EQ(messages, std::vector<std::string>{"Remaining until next step: <1 second"});
    messages.clear();
    playback.waiter.pause(90);
    ASSERT_EQ(messages.size(), 90u);
    EXPECT_EQ(messages.front(), "Remaining until next step: 00:01:30");
    EXPECT_EQ(messages[1], "Remaining until next step: 00:01:29");
    EXPECT_EQ(messages.back(), "Remaining until next step: 00:00:01");
    messages.clear();
    program.options.set(Option::ShowCountdown, false);
    playback.waiter.pause(3);
    playback.waiter.pause(0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Waiter::clockText(90061), "01:01:01");  // whole days are not shown
}

TEST_F(WaitTest, TheMouseSaverPushesTheDeadlineBack) {
    program.options.set(Option::MouseSaver, true);
    addRow({"10", "10", "No Click", "", "0", "10", "0"});
    // The user moves the mouse diagonally twice during the wait, and once along one axis.
    sim.loop.at(3050, [&] { sim.desktop.userMovePointer({200, 200}); });
    sim.loop.at(5050, [&] { sim.desktop.userMovePointer({260, 230}); });
    sim.loop.at(7050, [&] { sim.desktop.userMovePointer({300, 230}); });
    playback.runner.start();
    // Ten seconds, one more for each diagonal move; the polls run 100 ms later once the
    // first move was seen at the tick of 3100 ms.
    EXPECT_EQ(sim.loop.tickCount(), 12100);
}

// A countdown that no message replaces goes within two seconds, whether the wait ran out or
// the run was stopped, by STOP or by the stop key, during a long or a short wait.
TEST_F(WaitTest, TheCountdownIsClearedAfterTheRunEnds) {
    program.options.set(Option::ShowCountdown, true);
    const struct {
        const char* secs;
        std::int64_t stopAt;  // 0: the run is not stopped
        bool byKey;
    } cases[] = {{"30", 5300, false},
                 {"30", 5300, true},
                 {"0.8", 400, false},
                 {"0.8", 400, true},
                 {"3", 0, false}};
    for (const auto& c : cases) {
        program.steps.clear();
        addRow({"1", "1", "No Click", "", "0", c.secs, "0"});
        const std::int64_t begin = sim.loop.tickCount();
        if (c.stopAt && c.byKey) {
            sim.loop.at(begin + c.stopAt, [&] { sim.desktop.userTapKey(27); });
        } else if (c.stopAt) {
            sim.loop.at(begin + c.stopAt, [&] { playback.runner.stop(); });
        }
        start();
        ASSERT_FALSE(program.mode.running());
        const std::int64_t ended = sim.loop.tickCount();
        EXPECT_EQ(program.panels.panel(Panel::Message).rfind("Remaining until next step", 0), 0u)
            << c.secs << " " << c.stopAt;
        sim.loop.runFor(2000);
        EXPECT_EQ(program.panels.panel(Panel::Message), "")
            << c.secs << " stopped at " << c.stopAt << ", ended at " << ended - begin;
        sim.loop.runFor(3000);
    }
}

TEST_F(WaitTest, RndValuesAndTheirSyntax) {
    for (int i = 0; i < 200; ++i) {
        const double whole = std::stod(playback.rnd.value("RND(10,5,0)", 1));
        EXPECT_TRUE(whole >= 10 && whole <= 14 && whole == std::floor(whole)) << whole;
        const std::string two = playback.rnd.value("Rnd(10,5,2)", 1);
        EXPECT_EQ(two.size() - two.find('.'), 3u) << two;
        EXPECT_TRUE(std::stod(two) >= 10 && std::stod(two) <= 15) << two;
        sim.loop.runFor(1);
    }
    EXPECT_TRUE(Rnd::isRnd("rnd(1,2,0)"));
    EXPECT_FALSE(Rnd::isRnd(" RND(1,2,0)"));
    EXPECT_FALSE(Rnd::isRnd("RND(1,2,0) "));
    EXPECT_EQ(playback.rnd.value("12", 3), "0");
    EXPECT_EQ(playback.rnd.value("RND(1,2)", 4), "0");
    EXPECT_EQ(program.panels.panel(Panel::Message),
              "Incorrect RND syntax in step #4 [RND(1,2)].  Zeros assigned.");
    EXPECT_EQ(playback.rnd.value("RND(1,2,0,5)", 7), "0");
    EXPECT_EQ(Rnd::format(0.5, "2"), ".50");
    EXPECT_EQ(Rnd::format(-0.25, "1"), "-.2");
    EXPECT_EQ(Rnd::format(12.7, "00"), "13");  // "00" rounds, "0" cuts down
    EXPECT_EQ(Rnd::format(12.7, "0"), "12");
    EXPECT_EQ(Rnd::format(-1.5, "0"), "-2");
    EXPECT_THROW(playback.rnd.value("RND(a,2,0)", 1), Failure);
}

}  // namespace
}  // namespace quorvin::test
