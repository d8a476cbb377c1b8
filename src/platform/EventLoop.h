#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

namespace quorvin {

/// A repeating timer owned by whoever created it; it fires on the user-interface thread.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    /// Starts (or restarts from now) and stops the timer.
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
};

/// Watches a file descriptor for the event loop until it is destroyed.
class DescriptorWatch {
  public:
    virtual ~DescriptorWatch() = default;
};

/// Time and the message loop of the one user-interface thread.
class EventLoop {
  public:
    virtual ~EventLoop() = default;

    /// Milliseconds since some fixed moment; wraps like a 32-bit tick count never does here.
    virtual std::int64_t tickCount() = 0;
    /// The current date and time in whole seconds.
    virtual std::time_t currentTime() = 0;
    /// Lets every pending event and due timer run, then returns.
    virtual void processEvents() = 0;
    /// Sleeps until a timer fires or an event arrives, at most maxMs, and lets it run.
    virtual void waitForEvent(int maxMs) = 0;
    /// Blocks the thread for ms: nothing of the program runs meanwhile.
    virtual void sleep(int ms) = 0;
    /// A new timer, stopped, that calls onTick at every interval while enabled.
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) = 0;
    /// Calls onReadable whenever fd has data to read, and onLooking each time the loop
    /// looks for events (processEvents, and before it sleeps): what a library has already
    /// read from fd into a queue of its own leaves nothing on fd to wake the loop, so
    /// onLooking looks at that queue (cheaply: it is called very often). Nothing when the
    /// loop cannot watch descriptors.
    virtual std::unique_ptr<DescriptorWatch> watchDescriptor(int fd,
                                                             std::function<void()> onReadable,
                                                             std::function<void()> onLooking) {
        (void)fd;
        (void)onReadable;
        (void)onLooking;
        return nullptr;
    }
};

}  // namespace quorvin
