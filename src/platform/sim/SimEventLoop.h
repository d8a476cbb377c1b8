#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/EventLoop.h"

namespace quorvin::sim {

/// The message loop on virtual time: waiting moves the clock straight to the next due timer
/// or scripted event, so minutes of a script play in microseconds and every time is exact.
class SimEventLoop : public EventLoop {
  public:
    explicit SimEventLoop(std::time_t epoch = 1'800'000'000);

    std::int64_t tickCount() override { return now_; }
    std::time_t currentTime() override { return epoch_ + static_cast<std::time_t>(now_ / 1000); }
    void processEvents() override;
    void waitForEvent(int maxMs) override;
    void sleep(int ms) override { blockFor(ms); }
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override;

    // Test controls.

    /// Runs action when the clock reaches atMs (at once, at the next chance, when it has).
    void at(std::int64_t atMs, std::function<void()> action);
    /// Runs action after ms from now.
    void after(std::int64_t ms, std::function<void()> action) { at(now_ + ms, std::move(action)); }
    /// Lets time pass, serving timers and scripted events, until the clock reads now + ms.
    void runFor(std::int64_t ms);
    /// How often processEvents and waitForEvent were called.
    std::int64_t eventRuns() const { return eventRuns_; }
    /// Makes the clock jump ahead without serving anything (time spent blocked).
    void blockFor(std::int64_t ms) { now_ += ms; }

    struct TimerRecord {
        int interval = 0;
        bool enabled = false;
        bool running = false;
        std::int64_t due = 0;
        std::function<void()> onTick;
    };

  private:
    void deliverDue();
    std::int64_t nextDue() const;

    std::time_t epoch_;
    std::int64_t now_ = 0;
    std::int64_t eventRuns_ = 0;
    std::multimap<std::int64_t, std::function<void()>> scheduled_;
    std::vector<std::weak_ptr<TimerRecord>> timers_;
};

}  // namespace quorvin::sim
