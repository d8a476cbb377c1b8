#include "platform/qt/QtEventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

namespace quorvin {

namespace {

class QtTimer : public Timer {
  public:
    QtTimer(int intervalMs, std::function<void()> onTick) {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this, tick = std::move(onTick)] {
            // A handler that lets events run must not be entered again by its own timer.
            if (running_) return;
            running_ = true;
            tick();
            running_ = false;
        });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override {
        if (on)
            timer_.start();
        else
            timer_.stop();
    }
    bool enabled() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
    bool running_ = false;
};

using Lookers = std::map<const void*, std::function<void()>>;

class QtDescriptorWatch : public DescriptorWatch {
  public:
    QtDescriptorWatch(int fd, std::function<void()> onReadable, std::function<void()> onLooking,
                      std::shared_ptr<Lookers> lookers)
        : notifier_(fd, QSocketNotifier::Read), lookers_(std::move(lookers)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated,
                         [f = std::move(onReadable)] { f(); });
        // Before the dispatcher sleeps (in every loop, a dialog's too), and at each
        // processEvents of the program's own (QtEventLoop::look).
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            blocking_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                         [f = onLooking] { f(); });
        }
        (*lookers_)[this] = std::move(onLooking);
    }
    ~QtDescriptorWatch() override {
        QObject::disconnect(blocking_);
        lookers_->erase(this);
    }

  private:
    QSocketNotifier notifier_;
    QMetaObject::Connection blocking_;
    std::shared_ptr<Lookers> lookers_;
};

}  // namespace

QtEventLoop::QtEventLoop() : lookers_(std::make_shared<Lookers>()) {
    clock_.start();
}

void QtEventLoop::look() {
    for (const auto& [watch, onLooking] : *lookers_) onLooking();
}

std::time_t QtEventLoop::currentTime() {
    return static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch());
}

void QtEventLoop::processEvents() {
    look();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvent(int maxMs) {
    // The wake-up timer is itself an event: the dispatcher sleeps at most maxMs.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(std::max(maxMs, 0));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtEventLoop::sleep(int ms) {
    QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
}

std::unique_ptr<Timer> QtEventLoop::createTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

std::unique_ptr<DescriptorWatch> QtEventLoop::watchDescriptor(int fd,
                                                              std::function<void()> onReadable,
                                                              std::function<void()> onLooking) {
    return std::make_unique<QtDescriptorWatch>(fd, std::move(onReadable), std::move(onLooking),
                                               lookers_);
}

}  // namespace quorvin
