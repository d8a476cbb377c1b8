#include "platform/sim/SimEventLoop.h"

#include <algorithm>
#include <limits>

namespace quorvin::sim {

namespace {

class SimTimer : public Timer {
  public:
    SimTimer(std::shared_ptr<SimEventLoop::TimerRecord> rec, SimEventLoop& loop)
        : rec_(std::move(rec)), loop_(loop) {}

    void setInterval(int ms) override { rec_->interval = std::max(ms, 1); }
    int interval() const override { return rec_->interval; }
    void setEnabled(bool on) override {
        rec_->enabled = on;
        if (on) rec_->due = loop_.tickCount() + rec_->interval;
    }
    bool enabled() const override { return rec_->enabled; }

  private:
    std::shared_ptr<SimEventLoop::TimerRecord> rec_;
    SimEventLoop& loop_;
};

}  // namespace

SimEventLoop::SimEventLoop(std::time_t epoch) : epoch_(epoch) {}

std::unique_ptr<Timer> SimEventLoop::createTimer(int intervalMs, std::function<void()> onTick) {
    auto rec = std::make_shared<TimerRecord>();
    rec->interval = std::max(intervalMs, 1);
    rec->onTick = std::move(onTick);
    timers_.push_back(rec);
    return std::make_unique<SimTimer>(std::move(rec), *this);
}

void SimEventLoop::at(std::int64_t atMs, std::function<void()> action) {
    scheduled_.emplace(atMs, std::move(action));
}

void SimEventLoop::processEvents() {
    ++eventRuns_;
    deliverDue();
}

void SimEventLoop::deliverDue() {
    // Scripted events first, in the order they were scripted; events scripted by these
    // actions wait for the next round, as posted messages do.
    std::vector<std::function<void()>> due;
    while (!scheduled_.empty() && scheduled_.begin()->first <= now_) {
        due.push_back(std::move(scheduled_.begin()->second));
        scheduled_.erase(scheduled_.begin());
    }
    for (auto& action : due) action();
    // A snapshot: timers made by a tick start next time. A timer whose handler is still
    // running (it let events run) is not entered again.
    std::vector<std::shared_ptr<TimerRecord>> live;
    std::erase_if(timers_, [](const auto& w) { return w.expired(); });
    for (const auto& w : timers_) live.push_back(w.lock());
    for (const auto& t : live) {
        if (!t || !t->enabled || t->running || t->due > now_) continue;
        t->due = now_ + t->interval;
        t->running = true;
        t->onTick();
        t->running = false;
    }
}

std::int64_t SimEventLoop::nextDue() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    if (!scheduled_.empty()) next = scheduled_.begin()->first;
    for (const auto& w : timers_) {
        if (auto t = w.lock(); t && t->enabled && !t->running) next = std::min(next, t->due);
    }
    return next;
}

void SimEventLoop::waitForEvent(int maxMs) {
    ++eventRuns_;
    const std::int64_t limit = now_ + std::max(maxMs, 0);
    now_ = std::max(now_, std::min(limit, nextDue()));
    deliverDue();
}

void SimEventLoop::runFor(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (now_ < target)
        waitForEvent(static_cast<int>(std::min<std::int64_t>(target - now_, 1 << 30)));
    deliverDue();
}

}  // namespace quorvin::sim
