#pragma once

#include <functional>
#include <memory>

#include "platform/EventLoop.h"

namespace quorvin {

/// A timer for watching something that changes only now and then (the keys, the pointer):
/// while enabled it rests until wake() says that something changed, ticks right away, and
/// goes on ticking at its interval for as long as something changes between two ticks (so
/// it ticks at most once an interval, plus the tick on waking); when nothing changed for a
/// whole interval it rests again without ticking. Resting, it does not tick at all, or,
/// given a resting interval, ticks at that slower pace (for changes nobody tells of).
/// A timer made with sleeps false is an ordinary timer, for a desktop that cannot tell when
/// something changes; then wake() does nothing.
class WakingTimer : public Timer {
  public:
    WakingTimer(EventLoop& loop, int intervalMs, std::function<void()> onTick, bool sleeps,
                int restingIntervalMs = 0);

    /// Something changed: a resting timer ticks at the next pass of the event loop; a
    /// ticking one keeps ticking. A tick may call it to be called again (a key held down).
    void wake();
    bool resting() const { return mode_ == Mode::Resting; }
    /// Told true when the timer starts resting and false when it stops: whoever tells it of
    /// changes may do so only while it rests, as it looks for itself otherwise.
    void setRestListener(std::function<void(bool resting)> listener) {
        restListener_ = std::move(listener);
    }

    /// Told true when the timer is enabled and false when it is disabled again.
    void setEnabledListener(std::function<void(bool enabled)> listener) {
        enabledListener_ = std::move(listener);
    }

    void setInterval(int ms) override;
    int interval() const override { return intervalMs_; }
    /// Enabling it ticks it once at its interval, for what changed while it was off.
    void setEnabled(bool on) override;
    bool enabled() const override { return mode_ != Mode::Off; }

  private:
    enum class Mode { Off, Resting, Waking, Ticking };
    void tick();
    void rest();
    void run(Mode mode, int intervalMs);
    void setMode(Mode mode);

    std::function<void()> onTick_;
    std::unique_ptr<Timer> timer_;
    int intervalMs_;
    int restingIntervalMs_;
    bool sleeps_;
    Mode mode_ = Mode::Off;
    bool woken_ = false;  // something changed since the last tick began
    std::function<void(bool)> restListener_;
    std::function<void(bool)> enabledListener_;
};

}  // namespace quorvin
