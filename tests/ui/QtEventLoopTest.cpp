// The Qt event loop and timers: the waits the program's long operations rely on.
#include <QtTest>

#include "platform/qt/QtEventLoop.h"

using namespace quorvin;

class QtEventLoopTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void timersTickWhileTheProgramWaits() {
        QtEventLoop loop;
        int ticks = 0;
        auto timer = loop.createTimer(5, [&] { ++ticks; });
        timer->setEnabled(true);
        QVERIFY(timer->enabled());
        for (int i = 0; i < 1000 && ticks < 3; ++i) loop.waitForEvent(1000);
        QVERIFY(ticks >= 3);
        timer->setEnabled(false);
        const int stopped = ticks;
        for (int i = 0; i < 5; ++i) loop.waitForEvent(10);
        QCOMPARE(ticks, stopped);
    }
    void aTickThatLetsEventsRunIsNotReentered() {
        QtEventLoop loop;
        int depth = 0, maxDepth = 0, ticks = 0;
        auto timer = loop.createTimer(2, [&] {
            ++ticks;
            maxDepth = std::max(maxDepth, ++depth);
            if (ticks == 1) {
                for (int i = 0; i < 10; ++i) loop.waitForEvent(5);
            }
            --depth;
        });
        timer->setEnabled(true);
        for (int i = 0; i < 1000 && ticks < 2; ++i) loop.waitForEvent(1000);
        QCOMPARE(maxDepth, 1);
    }
    void theClockMovesForward() {
        QtEventLoop loop;
        const auto before = loop.tickCount();
        auto timer = loop.createTimer(20, [] {});
        timer->setEnabled(true);
        loop.waitForEvent(1000);
        loop.waitForEvent(1000);
        QVERIFY(loop.tickCount() > before);
        QVERIFY(loop.currentTime() > 1'700'000'000);
    }
};

QTEST_MAIN(QtEventLoopTest)
#include "QtEventLoopTest.moc"
