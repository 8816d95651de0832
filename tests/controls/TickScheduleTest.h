/*
 * Declares the Qt Test cases for the ticks each timeout gives.
 */
#pragma once

#include <QObject>

class TickScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void ticksPerTimeout_data();
    void ticksPerTimeout();
    void keepsALateTimerToTheIntervalInTheLongRun();
};
