#include <gtest/gtest.h>

#include <vector>

#include "core/base/WakingTimer.h"
#include "platform/sim/SimEventLoop.h"

namespace quorvin {
namespace {

// A 100 ms watcher on virtual time; ticks_ holds the virtual times it ticked at.
class WakingTimerTest : public ::testing::Test {
  protected:
    explicit WakingTimerTest(bool sleeps = true, int restingMs = 0)
        : timer(
              loop, 100, [this] { tick(); }, sleeps, restingMs) {}

    void tick() {
        ticks.push_back(loop.tickCount());
        if (onTick) onTick();
    }
    std::vector<std::int64_t> ticksFrom(std::int64_t t) const {
        std::vector<std::int64_t> out;
        for (auto x : ticks)
            if (x >= t) out.push_back(x);
        return out;
    }

    sim::SimEventLoop loop;
    std::vector<std::int64_t> ticks;
    std::function<void()> onTick;
    WakingTimer timer;
};

using Ticks = std::vector<std::int64_t>;

TEST_F(WakingTimerTest, EnabledItTicksOnceForWhatChangedWhileOffThenRests) {
    timer.setEnabled(true);
    loop.runFor(10'000);
    EXPECT_EQ(ticks, Ticks{100});  // the tick at 200 found nothing new and did not run
    EXPECT_TRUE(timer.resting());
    EXPECT_TRUE(timer.enabled());
}

TEST_F(WakingTimerTest, AWakeTicksAtOnceAndItTicksAtTheIntervalWhileThingsChange) {
    timer.setEnabled(true);
    loop.runFor(1000);
    // Changes at 1000 (resting), 1050 and 1120; nothing after.
    timer.wake();
    loop.at(1050, [&] { timer.wake(); });
    loop.at(1120, [&] { timer.wake(); });
    loop.runFor(2000);
    // The wake ticks at the next pass (1 ms on virtual time); the changes before 1101 and
    // 1201 keep it going; the interval to 1301 saw none.
    EXPECT_EQ(ticksFrom(1000), (Ticks{1001, 1101, 1201}));
    EXPECT_TRUE(timer.resting());
}

TEST_F(WakingTimerTest, ATickThatWakesItKeepsItTicking) {
    int held = 3;  // a key held down for three ticks
    onTick = [&] {
        if (held-- > 0) timer.wake();
    };
    timer.setEnabled(true);
    loop.runFor(1000);
    EXPECT_EQ(ticks, (Ticks{100, 200, 300, 400}));
}

TEST_F(WakingTimerTest, OffItNeitherTicksNorWakes) {
    timer.setEnabled(true);
    loop.runFor(500);
    timer.setEnabled(false);
    timer.wake();
    loop.runFor(1000);
    EXPECT_EQ(ticks, Ticks{100});
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(timer.resting());
}

TEST_F(WakingTimerTest, ALongTickDoesNotMakeTheWakingTickRunAgain) {
    // The tick right after a wake lets events run for a second (a message box): the timer
    // is back at its interval by then, not ticking at once again and again.
    timer.setEnabled(true);
    loop.runFor(1000);
    onTick = [&] {
        onTick = nullptr;
        loop.runFor(1000);
    };
    timer.wake();
    loop.runFor(3000);
    EXPECT_EQ(ticksFrom(1000), (Ticks{1001}));
}

class RestingIntervalTest : public WakingTimerTest {
  protected:
    RestingIntervalTest() : WakingTimerTest(true, 1000) {}
};

TEST_F(RestingIntervalTest, RestingItLooksAtTheSlowerPace) {
    timer.setEnabled(true);
    loop.runFor(3500);
    EXPECT_EQ(ticks, (Ticks{100, 1200, 2200, 3200}));
    timer.wake();  // at once, then an interval with nothing, then the slow pace again
    loop.runFor(1200);
    EXPECT_EQ(ticksFrom(3500), (Ticks{3501, 4601}));
}

class PollingTimerTest : public WakingTimerTest {
  protected:
    PollingTimerTest() : WakingTimerTest(false) {}
};

TEST_F(PollingTimerTest, WithoutADesktopThatTellsItTicksAtEveryInterval) {
    timer.setEnabled(true);
    timer.wake();
    loop.runFor(450);
    EXPECT_EQ(ticks, (Ticks{100, 200, 300, 400}));
    EXPECT_FALSE(timer.resting());
}

}  // namespace
}  // namespace quorvin
