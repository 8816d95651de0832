#include "RepaintAreaTest.h"

#include "RegionArea.h"
#include "RepaintArea.h"

#include <QTest>

#include <cstdlib>
#include <vector>

using stukniecia::RepaintArea;

namespace {

// Band height 4, join gap 10.
RepaintArea smallArea() { return RepaintArea(4, 10); }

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
    QTest::newRow("one row, band rounded out") << QList<QRect>{{5, 5, 3, 1}} << QList<QRect>{{5, 4, 3, 4}};
    QTest::newRow("rows of two bands") << QList<QRect>{{5, 3, 3, 2}} << QList<QRect>{{5, 0, 3, 8}};
    QTest::newRow("bands of different parts")
        << QList<QRect>{{5, 3, 3, 1}, {20, 4, 3, 1}} << QList<QRect>{{5, 0, 3, 4}, {20, 4, 3, 4}};
    QTest::newRow("closer than the gap: joined")
        << QList<QRect>{{0, 0, 5, 1}, {14, 1, 2, 1}} << QList<QRect>{{0, 0, 16, 4}};
    QTest::newRow("the gap apart: kept apart")
        << QList<QRect>{{0, 0, 5, 1}, {15, 1, 2, 1}} << QList<QRect>{{0, 0, 5, 4}, {15, 0, 2, 4}};
    QTest::newRow("added right to left") << QList<QRect>{{40, 0, 5, 1}, {0, 2, 5, 1}}
                                         << QList<QRect>{{0, 0, 5, 4}, {40, 0, 5, 4}};
    QTest::newRow("a part that bridges two")
        << QList<QRect>{{0, 0, 5, 1}, {30, 0, 5, 1}, {60, 0, 5, 1}, {12, 1, 10, 1}}
        << QList<QRect>{{0, 0, 35, 4}, {60, 0, 5, 4}};
    QTest::newRow("inside a part") << QList<QRect>{{0, 0, 20, 1}, {5, 1, 2, 1}} << QList<QRect>{{0, 0, 20, 4}};
    QTest::newRow("empty rectangle") << QList<QRect>{{5, 5, 0, 3}} << QList<QRect>{};
    QTest::newRow("bands in any order") << QList<QRect>{{0, 9, 1, 1}, {0, 1, 1, 1}}
                                        << QList<QRect>{{0, 0, 1, 4}, {0, 8, 1, 4}};
}

void RepaintAreaTest::gathersRectanglesIntoBandsAndParts()
{
    QFETCH(QList<QRect>, added);
    QFETCH(QList<QRect>, expected);
    RepaintArea area = smallArea();
    for (const QRect& r : added)
        area.add(r);
    QCOMPARE(rectsOf(area.region()), expected);
    QCOMPARE(area.isEmpty(), expected.isEmpty());
}

// The rows a one-pixel line changes, as the canvas reports them, become a
// rectangle or two per band, and nothing of the line is left out.
void RepaintAreaTest::aLineBecomesFewRectanglesThatCoverIt_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("steep") << QPoint(600, 0) << QPoint(900, 1023);
    QTest::newRow("shallow") << QPoint(0, 500) << QPoint(1279, 700);
    QTest::newRow("vertical") << QPoint(640, 1023) << QPoint(640, 0);
    QTest::newRow("diagonal upwards") << QPoint(0, 1023) << QPoint(1023, 0);
}

void RepaintAreaTest::aLineBecomesFewRectanglesThatCoverIt()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    RepaintArea area;
    std::vector<QRect> rows;
    const int dy = to.y() - from.y();
    const int step = dy >= 0 ? 1 : -1;
    for (int y = from.y(); y != to.y() + step; y += step) {
        const auto xAt = [&](int row) {
            return dy == 0 ? from.x() : from.x() + (to.x() - from.x()) * (row - from.y()) / dy;
        };
        const int x0 = std::min(xAt(y), xAt(y + step));
        const int x1 = std::max(xAt(y), xAt(y + step));
        rows.emplace_back(x0, y, x1 - x0 + 1, 1);
        area.add(rows.back());
    }
    const QRegion region = area.region();
    for (const QRect& row : rows)
        QVERIFY2(region.contains(row), qPrintable(QString("row %1 left out").arg(row.y())));
    const int bands = (std::abs(dy) + 1) / RepaintArea::defaultBandHeight + 2;
    QVERIFY2(region.rectCount() <= bands, qPrintable(QString::number(region.rectCount())));
    QVERIFY2(areaOf(region) < 1280LL * 1024 / 50, qPrintable(QString::number(areaOf(region))));
}

void RepaintAreaTest::clearForgetsEverything()
{
    RepaintArea area = smallArea();
    area.add({0, 0, 5, 1});
    area.add({0, 50, 5, 1});
    area.clear();
    QVERIFY(area.isEmpty());
    QVERIFY(area.region().isEmpty());
    area.add({30, 2, 1, 1});
    QCOMPARE(rectsOf(area.region()), (QList<QRect>{{30, 0, 1, 4}}));
}
