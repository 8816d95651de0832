#include "TimerTest.h"

#include "Timer.h"

#include <QSignalSpy>
#include <QTest>

using stukniecia::Timer;

// Countdowns are read with remainingTime(); the only waits are lower bounds
// (qWait waits at least as long as asked), so a slow machine cannot fail them.

void TimerTest::startsDisabledAt1000Ms()
{
    Timer timer;
    QVERIFY(!timer.enabled());
    QCOMPARE(timer.interval(), 1000);
    QCOMPARE(timer.remainingTime(), -1);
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
    QCOMPARE(timer.remainingTime(), -1);
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);

    timer.setInterval(1);
    QVERIFY(ticks.wait(5000));
}

void TimerTest::sameValueKeepsTheCountdown()
{
    Timer timer;
    timer.setEnabled(true);
    QTest::qWait(300);
    timer.setInterval(1000);
    timer.setEnabled(true);
    QVERIFY(timer.remainingTime() <= 700);
}

void TimerTest::newValueRestartsTheCountdown()
{
    Timer timer;
    timer.setEnabled(true);
    QTest::qWait(300);
    QVERIFY(timer.remainingTime() <= 700);
    timer.setInterval(999);
    QVERIFY(timer.remainingTime() > 700);
}

void TimerTest::disablingStopsTheCountdown()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setInterval(1);
    timer.setEnabled(true);
    timer.setEnabled(false);
    QCOMPARE(timer.remainingTime(), -1);
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);
}
