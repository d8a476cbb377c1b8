// The Qt event loop and timers: the waits the program's long operations rely on.
#include <QtTest>

#include <unistd.h>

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
    void aWatchHearsOfDataAndLooksAtEveryPassAndBeforeEverySleep() {
        QtEventLoop loop;
        int fds[2];
        QCOMPARE(pipe(fds), 0);
        int readable = 0, looks = 0;
        char byte = 0;
        auto watch = loop.watchDescriptor(
            fds[0],
            [&] {
                ++readable;
                QCOMPARE(read(fds[0], &byte, 1), 1);
            },
            [&] { ++looks; });
        QVERIFY(watch);
        loop.processEvents();  // a run's pass looks without sleeping
        QVERIFY(looks >= 1);
        const int passed = looks;
        loop.waitForEvent(20);  // and before the wait sleeps
        QVERIFY(looks > passed);
        QCOMPARE(readable, 0);
        QCOMPARE(write(fds[1], "x", 1), 1);
        for (int i = 0; i < 100 && readable == 0; ++i) loop.waitForEvent(100);
        QCOMPARE(readable, 1);
        QCOMPARE(byte, 'x');
        watch.reset();  // gone: no more calls
        const int before = looks;
        QCOMPARE(write(fds[1], "y", 1), 1);
        loop.waitForEvent(20);
        QCOMPARE(looks, before);
        QCOMPARE(readable, 1);
        close(fds[0]);
        close(fds[1]);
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
