/*
 * Checks how RepaintArea turns changed rectangles and lines into a region of few rectangles.
 * Rectangles are rounded out to bands of 32 rows and joined within a band when they lie close
 * together; these cases compare the region's exact rectangles. Lines are held to limits instead:
 * every pixel covered, few rectangles, little area. RegionArea.h supplies the area for that last
 * limit.
 */
#include "tests/controls/RepaintAreaTest.h"

#include "canvas/LineRuns.h"
#include "controls/RepaintArea.h"
#include "tests/controls/RegionArea.h"

#include <QTest>

#include <cstdlib>
#include <vector>

using stukniecia::RepaintArea;

namespace {

// QRegion yields its rectangles from top to bottom and, within a band, from left to right, so the
// expected lists must be in that order whatever the order of adding.
QList<QRect> rectsOf(const QRegion& region) { return QList<QRect>(region.begin(), region.end()); }

} // namespace

void RepaintAreaTest::startsEmpty()
{
    const RepaintArea area;
    QVERIFY(area.isEmpty());
    QVERIFY(area.region().isEmpty());
}

void RepaintAreaTest::gathersRectanglesIntoBandsAndParts_data()
{
    QTest::addColumn<QList<QRect>>("added");
    QTest::addColumn<QList<QRect>>("expected");
    // Bands of 32 rows; parts less than 64 pixels apart joined.
    QTest::newRow("one row, band rounded out") << QList<QRect>{{5, 37, 3, 1}} << QList<QRect>{{5, 32, 3, 32}};
    // Row 31 falls in the band 0 to 31 and row 32 in the band 32 to 63. Both have the same
    // columns, so the region holds them as one rectangle 64 rows high.
    QTest::newRow("rows of two bands") << QList<QRect>{{5, 31, 3, 2}} << QList<QRect>{{5, 0, 3, 64}};
    QTest::newRow("bands of different parts")
        << QList<QRect>{{5, 31, 3, 1}, {100, 32, 3, 1}} << QList<QRect>{{5, 0, 3, 32}, {100, 32, 3, 32}};
    // The first part ends before column 5 and the next starts at 68: 63 free columns, one fewer
    // than the gap.
    QTest::newRow("closer than the gap: joined")
        << QList<QRect>{{0, 0, 5, 1}, {68, 1, 2, 1}} << QList<QRect>{{0, 0, 70, 32}};
    // From column 5 to 69 there are 64 free columns, which is just enough to stay apart.
    QTest::newRow("the gap apart: kept apart")
        << QList<QRect>{{0, 0, 5, 1}, {69, 1, 2, 1}} << QList<QRect>{{0, 0, 5, 32}, {69, 0, 2, 32}};
    QTest::newRow("added right to left") << QList<QRect>{{200, 0, 5, 1}, {0, 2, 5, 1}}
                                         << QList<QRect>{{0, 0, 5, 32}, {200, 0, 5, 32}};
    // The last rectangle covers columns 60 to 69, 55 after the first part and 30 before the
    // second, so all three become 0 to 104. The part at 200 is 95 columns further on and stays
    // alone.
    QTest::newRow("a part that bridges two")
        << QList<QRect>{{0, 0, 5, 1}, {100, 0, 5, 1}, {200, 0, 5, 1}, {60, 1, 10, 1}}
        << QList<QRect>{{0, 0, 105, 32}, {200, 0, 5, 32}};
    QTest::newRow("inside a part") << QList<QRect>{{0, 0, 100, 1}, {5, 1, 2, 1}} << QList<QRect>{{0, 0, 100, 32}};
    QTest::newRow("empty rectangle") << QList<QRect>{{5, 5, 0, 3}} << QList<QRect>{};
    // Row 70 belongs to the band starting at 64 and is added first, yet comes out second.
    QTest::newRow("bands in any order") << QList<QRect>{{0, 70, 1, 1}, {0, 1, 1, 1}}
                                        << QList<QRect>{{0, 0, 1, 32}, {0, 64, 1, 32}};
}

void RepaintAreaTest::gathersRectanglesIntoBandsAndParts()
{
    QFETCH(QList<QRect>, added);
    QFETCH(QList<QRect>, expected);
    RepaintArea area;
    for (const QRect& r : added)
        area.add(r);
    QCOMPARE(rectsOf(area.region()), expected);
    QCOMPARE(area.isEmpty(), expected.isEmpty());
}

// A one-pixel line, as the canvas reports it (its two ends), becomes a
// rectangle per band it crosses; nothing of the line is left out, and a
// band's rectangle is no wider than the line's run through that band.
void RepaintAreaTest::aLineBecomesFewRectanglesThatCoverIt_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("steep") << QPoint(600, 0) << QPoint(900, 1023);
    QTest::newRow("shallow") << QPoint(0, 500) << QPoint(1279, 700);
    QTest::newRow("vertical") << QPoint(640, 1023) << QPoint(640, 0);
    QTest::newRow("diagonal upwards") << QPoint(0, 1023) << QPoint(1023, 0);
    // Both ends lie outside the 1280 × 1024 picture, so the ends alone say too much; the bounds
    // must limit what is added.
    QTest::newRow("cut by the picture's edge") << QPoint(-400, 100) << QPoint(2000, 900);
}

void RepaintAreaTest::aLineBecomesFewRectanglesThatCoverIt()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const stukniecia::Point a{from.x(), from.y()};
    const stukniecia::Point b{to.x(), to.y()};
    const stukniecia::LineRuns line(a, b, 1280, 1024);
    RepaintArea area;
    // The ends go in as given, with the bounds as LineRuns worked them out for the picture.
    area.add(stukniecia::ChangedArea::line(a, b, line.bounds()));

    const QRegion region = area.region();
    // x1 is one past the run's last column, hence the width x1 - x0.
    line.forEach([&](int y, int x0, int x1) {
        QVERIFY2(region.contains(QRect(x0, y, x1 - x0, 1)), qPrintable(QString("row %1 left out").arg(y)));
    });
    const stukniecia::Rect box = line.bounds();
    const int band = RepaintArea::bandHeight;
    // The bottom is exclusive, so the last row is bottom - 1. Rows 500 to 699 give 699 / 32 - 500
    // / 32 + 1 = 21 - 15 + 1 = 7 bands.
    const int bands = (box.bottom - 1) / band - box.top / band + 1;
    QVERIFY2(region.rectCount() <= bands, qPrintable(QString::number(region.rectCount())));
    // The runs through the bands add up to about the box's width, with a column to spare per band
    // for where they meet. A box 1280 wide over 7 bands may take 32 * 1287 = 41184 pixels, while
    // covering those bands whole would take 286720.
    QVERIFY2(areaOf(region) <= qint64(band) * (box.right - box.left + bands),
             qPrintable(QString::number(areaOf(region))));
}

void RepaintAreaTest::clearForgetsEverything()
{
    RepaintArea area;
    area.add({0, 0, 5, 1});
    area.add({0, 500, 5, 1});
    area.clear();
    QVERIFY(area.isEmpty());
    QVERIFY(area.region().isEmpty());
    // An add after clear() must start from nothing: the earlier bands, at rows 0 and 480, must not
    // come back. Row 40 rounds out to the band starting at 32.
    area.add({30, 40, 1, 1});
    QCOMPARE(rectsOf(area.region()), (QList<QRect>{{30, 32, 1, 32}}));
}
