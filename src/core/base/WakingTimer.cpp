#include "core/base/WakingTimer.h"

namespace quorvin {

WakingTimer::WakingTimer(EventLoop& loop, int intervalMs, std::function<void()> onTick, bool sleeps,
                         int restingIntervalMs)
    : onTick_(std::move(onTick)),
      intervalMs_(intervalMs),
      restingIntervalMs_(restingIntervalMs),
      sleeps_(sleeps) {
    timer_ = loop.createTimer(intervalMs, [this] { tick(); });
}

void WakingTimer::setMode(Mode mode) {
    const bool wasResting = mode_ == Mode::Resting;
    mode_ = mode;
    if (restListener_ && wasResting != (mode == Mode::Resting)) restListener_(!wasResting);
}

void WakingTimer::run(Mode mode, int intervalMs) {
    timer_->setInterval(intervalMs);
    timer_->setEnabled(true);  // (re)started from now
    setMode(mode);             // last: its listener may wake the timer at once
}

void WakingTimer::wake() {
    if (!sleeps_) return;
    woken_ = true;
    if (mode_ == Mode::Resting) run(Mode::Waking, 0);
}

void WakingTimer::rest() {
    if (restingIntervalMs_ > 0) {
        run(Mode::Resting, restingIntervalMs_);
    } else {
        timer_->setEnabled(false);
        setMode(Mode::Resting);
    }
}

void WakingTimer::setInterval(int ms) {
    intervalMs_ = ms;
    if (mode_ == Mode::Ticking) timer_->setInterval(ms);
}

void WakingTimer::setEnabled(bool on) {
    const bool was = enabled();
    woken_ = on;  // a first tick looks at what changed while the timer was off
    if (on) {
        run(Mode::Ticking, intervalMs_);
    } else {
        timer_->setEnabled(false);
        setMode(Mode::Off);
    }
    if (enabledListener_ && was != on) enabledListener_(on);
}

void WakingTimer::tick() {
    if (!sleeps_) {
        onTick_();
        return;
    }
    switch (mode_) {
        case Mode::Off:
            return;
        case Mode::Resting:
            onTick_();  // the slow look for what nobody tells of
            return;
        case Mode::Waking:
            // From now on at the interval again; restarted before the tick runs, as a tick
            // may let events run for as long as it likes.
            run(Mode::Ticking, intervalMs_);
            break;
        case Mode::Ticking:
            if (!woken_) {
                rest();  // nothing changed for a whole interval
                return;
            }
            break;
    }
    woken_ = false;
    onTick_();
}

}  // namespace quorvin
