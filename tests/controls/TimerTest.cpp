#include "tests/controls/TimerTest.h"

#include "controls/Timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using stukniecia::NoTimerLeft;
using stukniecia::Timer;

// A countdown is seen in when its tick comes. A tick never comes early, so
// the waits for none are lower bounds a slow machine cannot fail; where a
// tick must come before a restarted countdown would give it, the two lie
// 1500 ms apart.

namespace {

// Milliseconds from `since` to the timer's next tick, -1 when none comes
// within `timeoutMs`.
qint64 nextTickAfter(Timer& timer, const QElapsedTimer& since, int timeoutMs = 5000)
{
    QSignalSpy ticks(&timer, &Timer::tick);
    return ticks.wait(timeoutMs) ? since.elapsed() : -1;
}

} // namespace

void TimerTest::startsDisabledAt1000Ms()
{
    Timer timer;
    QVERIFY(!timer.enabled());
    QCOMPARE(timer.interval(), 1000);
}

void TimerTest::ticksWhenEnabled()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setInterval(1);
    timer.setEnabled(true);
    QVERIFY(ticks.wait(5000));
}

void TimerTest::intervalZeroGivesNoTicksWhileEnabled()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setEnabled(true);
    timer.setInterval(0);
    QVERIFY(timer.enabled());
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);

    timer.setInterval(1);
    QVERIFY(ticks.wait(5000));
}

void TimerTest::sameValueKeepsTheCountdown()
{
    Timer timer;
    QElapsedTimer started;
    started.start();
    timer.setInterval(2000);
    timer.setEnabled(true);
    QTest::qWait(1500);
    timer.setInterval(2000);
    timer.setEnabled(true);
    // Kept, the tick comes 2000 ms after the start; restarted, 3500 ms.
    const qint64 at = nextTickAfter(timer, started);
    QVERIFY2(at >= 2000 && at < 3000, qPrintable(QString::number(at)));
}

void TimerTest::newValueRestartsTheCountdown()
{
    Timer timer;
    timer.setEnabled(true);
    QTest::qWait(300);
    QElapsedTimer changed;
    changed.start();
    timer.setInterval(999);
    const qint64 at = nextTickAfter(timer, changed);
    QVERIFY2(at >= 999, qPrintable(QString::number(at)));
}

void TimerTest::disablingStopsTheCountdown()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setInterval(1);
    timer.setEnabled(true);
    timer.setEnabled(false);
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);
}

// Qt registers no timer for an object of another thread, as when the
// system has none left: enabling fails with the platform's own text.
void TimerTest::enablingWithoutASystemTimerFails()
{
    QTest::ignoreMessage(QtWarningMsg, "QObject::startTimer: Timers cannot be started from another thread");
    Timer timer;
    timer.setInterval(10);
    QString failure;
    std::thread([&] {
        try {
            timer.setEnabled(true);
        } catch (const NoTimerLeft& e) {
            failure = QString::fromUtf8(e.what());
        }
    }).join();
    QCOMPARE(failure, QString("Not enough timers available"));
}
