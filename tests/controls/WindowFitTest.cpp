/*
 * Checks fitWindow, which takes a corner, the frame's margins, a client size and the available
 * area, and gives the window's rectangle with its frame.
 */
#include "tests/controls/WindowFitTest.h"

#include "controls/WindowFit.h"

#include <QTest>

using stukniecia::fitWindow;

// A screen whose panels leave 1920 × 1040 from (0, 40), a frame of 8 px on
// each side and 30 px of title above.
void WindowFitTest::keepsTheWindowWithinTheAvailableArea_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("expected");
    // The frame adds 8 + 8 to the width and 30 + 8 to the height, so 1280 × 900 becomes 1296 ×
    // 938.
    QTest::newRow("fits: as asked, corner kept") << QPoint(100, 50) << QSize(1280, 900) << QRect(100, 50, 1296, 938);
    QTest::newRow("too tall: cut to the area, moved up")
        << QPoint(100, 50) << QSize(1280, 1113) << QRect(100, 40, 1296, 1040);
    QTest::newRow("too wide and tall: the whole area")
        << QPoint(300, 300) << QSize(2560, 2226) << QRect(0, 40, 1920, 1040);
    // The area ends at 1920 across and 1080 down, so the corner moves to 1920 - 1296 = 624 and
    // 1080 - 938 = 142.
    QTest::newRow("fits, but would reach past the corner: moved just enough")
        << QPoint(1000, 600) << QSize(1280, 900) << QRect(624, 142, 1296, 938);
    QTest::newRow("above and left of the area: moved onto it")
        << QPoint(-50, 0) << QSize(640, 480) << QRect(0, 40, 656, 518);
}

void WindowFitTest::keepsTheWindowWithinTheAvailableArea()
{
    QFETCH(QPoint, corner);
    QFETCH(QSize, client);
    QFETCH(QRect, expected);
    QCOMPARE(fitWindow(corner, QMargins(8, 30, 8, 8), client, QRect(0, 40, 1920, 1040)), expected);
}
