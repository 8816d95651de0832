/*
 * Declares the table-driven Qt Test case for placing a window.
 */
#pragma once

#include <QObject>

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheWindowWithinTheAvailableArea_data();
    void keepsTheWindowWithinTheAvailableArea();
};
