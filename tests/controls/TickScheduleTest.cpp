/*
 * Feeds TickSchedule made-up times in nanoseconds and checks how many ticks it hands out at each.
 * No clock or timer runs, so the results do not depend on the machine's speed.
 */
#include "tests/controls/TickScheduleTest.h"

#include "controls/TickSchedule.h"

#include <QTest>

#include <vector>

using stukniecia::TickSchedule;

Q_DECLARE_METATYPE(std::vector<qint64>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
constexpr qint64 ms = 1000000;
}

void TickScheduleTest::ticksPerTimeout_data()
{
    // Timeouts of a 1 ms timer started at 0, and the ticks each must deliver.
    QTest::addColumn<std::vector<qint64>>("timeouts");
    QTest::addColumn<std::vector<int>>("ticks");
    QTest::newRow("on time") << std::vector<qint64>{1 * ms, 2 * ms, 3 * ms} << std::vector<int>{1, 1, 1};
    QTest::newRow("late within an interval")
        << std::vector<qint64>{ms + ms / 2, 2 * ms + ms / 2, 3 * ms + ms / 10} << std::vector<int>{1, 1, 1};
    // At 3 ms the tick due at 2 ms is still owed, so that timeout gives two.
    QTest::newRow("a whole interval behind is made up")
        << std::vector<qint64>{1 * ms, 3 * ms, 4 * ms} << std::vector<int>{1, 2, 1};
    // By 10 ms the ticks due from 2 to 10 ms have piled up, yet one is given and the later
    // timeouts tick singly again.
    QTest::newRow("longer delays are dropped")
        << std::vector<qint64>{1 * ms, 10 * ms, 11 * ms, 12 * ms} << std::vector<int>{1, 1, 1, 1};
    QTest::newRow("early timeout still ticks") << std::vector<qint64>{ms - 1, 2 * ms} << std::vector<int>{1, 1};
}

void TickScheduleTest::ticksPerTimeout()
{
    QFETCH(std::vector<qint64>, timeouts);
    QFETCH(std::vector<int>, ticks);
    TickSchedule schedule;
    schedule.restart(0, ms);
    std::vector<int> delivered;
    for (qint64 t : timeouts)
        delivered.push_back(schedule.ticksAt(t));
    QCOMPARE(delivered, ticks);
}

void TickScheduleTest::keepsALateTimerToTheIntervalInTheLongRun()
{
    // A timer that wakes 0.1 ms late every time, re-armed from its wake-up.
    TickSchedule schedule;
    schedule.restart(0, ms);
    qint64 now = 0;
    int delivered = 0;
    while (now < 1000 * ms) {
        // Steps of 1.1 ms reach 1000 ms in 910 wake-ups, so about 90 of them must give a second
        // tick to make up the count.
        now += ms + ms / 10;
        delivered += schedule.ticksAt(now);
    }
    QVERIFY(delivered >= 999 && delivered <= 1001);
}
