#pragma once

#include <QElapsedTimer>

#include <map>
#include <memory>

#include "platform/EventLoop.h"

namespace quorvin {

/// The message loop and time on Qt: QTimer, processEvents and a wait that sleeps in the
/// event dispatcher until a timer fires or an event arrives.
class QtEventLoop : public EventLoop {
  public:
    QtEventLoop();

    std::int64_t tickCount() override { return clock_.elapsed(); }
    std::time_t currentTime() override;
    void processEvents() override;
    void waitForEvent(int maxMs) override;
    void sleep(int ms) override;
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override;
    std::unique_ptr<DescriptorWatch> watchDescriptor(int fd, std::function<void()> onReadable,
                                                     std::function<void()> onLooking) override;

  private:
    void look();

    QElapsedTimer clock_;
    /// The onLooking handlers of the watches alive, by watch.
    std::shared_ptr<std::map<const void*, std::function<void()>>> lookers_;
};

}  // namespace quorvin
