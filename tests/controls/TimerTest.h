/*
 * Declares the Qt Test cases for a timer's defaults, its ticks, when its countdown restarts, and a
 * failed start.
 */
#pragma once

#include <QObject>

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void startsDisabledAt1000Ms();
    void ticksWhenEnabled();
    void intervalZeroGivesNoTicksWhileEnabled();
    void sameValueKeepsTheCountdown();
    void newValueRestartsTheCountdown();
    void disablingStopsTheCountdown();
    void enablingWithoutASystemTimerFails();
};
