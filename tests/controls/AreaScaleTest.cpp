/*
 * Checks AreaScale, which shrinks a picture by averaging the area under each view pixel, against
 * plain floating-point sums. coverage() gives the exact share of a picture pixel along one side,
 * and the product of two such shares is its weight in the average. The tests compare scale() with
 * these sums, averageRun() with scale(), and viewOf() with the view pixels that have any share in
 * a piece. Most run over the table filled by sizes(), on a picture from varied().
 */
#include "tests/controls/AreaScaleTest.h"

#include "controls/AreaScale.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using stukniecia::AreaScale;
using stukniecia::Pixel;
using stukniecia::Snapshot;

namespace {

// Channels that differ from pixel to pixel in every direction.
Snapshot varied(QSize size)
{
    // A fixed seed gives the same picture on every run. The unsigned product wraps around, and the
    // shift drops the low bits, which vary least in such a generator, leaving 24 bits of colour
    // under a full alpha.
    std::vector<Pixel> pixels;
    std::uint32_t state = 7;
    for (int i = 0; i < size.width() * size.height(); ++i) {
        state = state * 1103515245u + 12345u;
        pixels.push_back(0xFF000000u | (state >> 8));
    }
    return Snapshot(std::make_shared<std::vector<Pixel>>(std::move(pixels)), size.width(), size.height());
}

// How much of picture pixel p the area of view pixel v covers, along one
// side: [v·ps/vs, (v+1)·ps/vs) against [p, p+1).
double coverage(int v, int p, int viewSide, int pictureSide)
{
    // For 5 pixels shown as 3, view pixel 1 covers [1.67, 3.33): a third of pixel 1, all of pixel
    // 2 and a third of pixel 3. Without an overlap the difference is zero or negative, and max
    // makes it 0.
    const double begin = double(v) * pictureSide / viewSide, end = double(v + 1) * pictureSide / viewSide;
    return std::max(0.0, std::min(end, p + 1.0) - std::max(begin, double(p)));
}

// The rows mix whole and broken ratios, one where only the width shrinks, and one that keeps the
// size.
void sizes()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::newRow("halved") << QSize(4, 4) << QSize(2, 2);
    QTest::newRow("five into three") << QSize(5, 3) << QSize(3, 2);
    QTest::newRow("0.94") << QSize(64, 48) << QSize(60, 45);
    QTest::newRow("0.59") << QSize(64, 48) << QSize(38, 28);
    QTest::newRow("a tenth") << QSize(90, 60) << QSize(9, 6);
    QTest::newRow("narrower only") << QSize(7, 5) << QSize(5, 5);
    QTest::newRow("one to one") << QSize(7, 3) << QSize(7, 3);
}

} // namespace

// Qt Test calls the slot with the _data suffix first, then runs its namesake once for each row of
// the table.
void AreaScaleTest::eachViewPixelAveragesTheAreaItCovers_data()
{
    sizes();
}

// Within one level of the exact average, whole and in pieces alike; at 1:1
// exactly the picture.
void AreaScaleTest::eachViewPixelAveragesTheAreaItCovers()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    // Placed away from the origin, so that mixing up view and target coordinates shows.
    const QRect target(QPoint(4, 3), view);
    const AreaScale scale(picture, target);
    const Snapshot pixels = varied(picture);
    const bool oneToOne = picture == view;
    // Pieces one pixel wide or high, or across the rows each view row
    // shares with the next, start their passes afresh.
    for (const QSize& pieceSize : {view, QSize(1, view.height()), QSize(4, view.height()), QSize(view.width(), 1),
                                   QSize(3, 5)}) {
        // A pixel that no piece writes keeps this filler, whose alpha of 0xDE fails the check for
        // 0xFF below.
        std::vector<Pixel> out(std::size_t(view.width()) * view.height(), 0xDEADBEEF);
        for (int y = 0; y < view.height(); y += pieceSize.height())
            for (int x = 0; x < view.width(); x += pieceSize.width()) {
                // The last pieces of a row or column are cut to what is left: a view 5 wide takes
                // pieces of 4 and then 1.
                const QRect piece(target.topLeft() + QPoint(x, y),
                                  pieceSize.boundedTo(QSize(view.width() - x, view.height() - y)));
                // The output pointer is at the piece's own top left pixel, and the stride is the
                // whole view's width, so the pieces join up in one buffer.
                scale.scale(pixels, piece, out.data() + std::size_t(y) * view.width() + x, view.width());
            }
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const Pixel shown = out[std::size_t(y) * view.width() + x];
                for (int shift : {0, 8, 16}) {
                    double sum = 0;
                    for (int py = 0; py < picture.height(); ++py)
                        for (int px = 0; px < picture.width(); ++px)
                            sum += coverage(x, px, view.width(), picture.width()) *
                                   coverage(y, py, view.height(), picture.height()) *
                                   double((pixels.pixel(px, py) >> shift) & 0xFF);
                    // The number of picture pixels under one view pixel, which is also the sum of
                    // all weights: 5 × 3 into 3 × 2 gives 5/3 · 3/2 = 2.5.
                    const double area =
                        double(picture.width()) / view.width() * double(picture.height()) / view.height();
                    const double expected = sum / area;
                    const double got = double((shown >> shift) & 0xFF);
                    QVERIFY2(oneToOne ? got == expected : std::abs(got - expected) <= 1.0,
                             qPrintable(QString("view %1,%2 channel %3: %4, not %5, pieces %6 × %7")
                                            .arg(x).arg(y).arg(shift).arg(got).arg(expected)
                                            .arg(pieceSize.width()).arg(pieceSize.height())));
                }
                QCOMPARE(shown >> 24, Pixel(0xFF));
            }
    }
}

// White stays white and a guest's colour its own, however the areas fall.
void AreaScaleTest::plainColoursStayExact()
{
    // The comparison allows no rounding at all: weights that add up to slightly less than the
    // whole could turn a 0xFF channel into 0xFE.
    for (Pixel colour : {Pixel(0xFFFFFFFF), Pixel(0xFF00FEFF), Pixel(0xFF000000)}) {
        const QSize picture(101, 77);
        const Snapshot plain(std::make_shared<std::vector<Pixel>>(std::size_t(101 * 77), colour), 101, 77);
        // None of these sides divides 101 or 77, so view pixels keep sharing picture pixels with
        // their neighbours.
        for (const QSize& view : {QSize(60, 45), QSize(37, 29), QSize(13, 10)}) {
            const AreaScale scale(picture, QRect(QPoint(0, 0), view));
            std::vector<Pixel> out(std::size_t(view.width()) * view.height());
            scale.scale(plain, QRect(QPoint(0, 0), view), out.data(), view.width());
            for (Pixel p : out)
                QCOMPARE(p, colour);
        }
    }
}

void AreaScaleTest::aRunOfARowIsThePiecesPixels_data()
{
    sizes();
}

// A run, summed pixel by pixel, gives what the two passes give: every run
// of every row, from one pixel to the whole row.
void AreaScaleTest::aRunOfARowIsThePiecesPixels()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    const QRect target(QPoint(4, 3), view);
    const AreaScale scale(picture, target);
    const Snapshot pixels = varied(picture);
    std::vector<Pixel> whole(std::size_t(view.width()) * view.height());
    scale.scale(pixels, target, whole.data(), view.width());
    // Tries every start with every length that fits: 6 runs for a row of 3 pixels.
    for (int y = 0; y < view.height(); ++y)
        for (int from = 0; from < view.width(); ++from)
            for (int count = 1; from + count <= view.width(); ++count) {
                std::vector<Pixel> run(std::size_t(count), 0xDEADBEEF);
                // The row and start count from the view's own corner, whereas scale() takes a
                // rectangle that includes the target's offset.
                scale.averageRun(pixels, y, from, count, run.data());
                const auto expected = whole.begin() + std::ptrdiff_t(y) * view.width() + from;
                QVERIFY2(std::equal(run.begin(), run.end(), expected),
                         qPrintable(QString("row %1, %2 from %3").arg(y).arg(count).arg(from)));
            }
}

void AreaScaleTest::aPieceMapsToExactlyTheViewPixelsItReaches_data()
{
    sizes();
}

// The view pixels whose area reaches into a piece, no more, no fewer: so a
// repaint of what a piece changed covers every view pixel it changes.
void AreaScaleTest::aPieceMapsToExactlyTheViewPixelsItReaches()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    const QRect target(QPoint(4, 3), view);
    const AreaScale scale(picture, target);
    // The whole picture, a single pixel inside, a pair on the top edge and the last corner; all of
    // them fit the smallest picture in the table.
    const QRect pieces[] = {QRect(QPoint(0, 0), picture), QRect(1, 1, 1, 1), QRect(2, 0, 2, 1),
                            QRect(picture.width() - 1, picture.height() - 1, 1, 1)};
    for (const QRect& piece : pieces) {
        const QRect shown = scale.viewOf(piece);
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                // In 5 × 3 shown as 3 × 2, picture pixel (1,1) is split between view columns 0 and
                // 1 and rows 0 and 1, so four view pixels reach it. QRect's right and bottom are
                // the last pixels inside, hence the <= in the loops.
                bool reaches = false;
                for (int py = piece.top(); py <= piece.bottom(); ++py)
                    for (int px = piece.left(); px <= piece.right(); ++px)
                        reaches = reaches || (coverage(x, px, view.width(), picture.width()) > 0 &&
                                              coverage(y, py, view.height(), picture.height()) > 0);
                // Fails both for a view pixel left out and for one too many.
                QVERIFY2(shown.contains(target.topLeft() + QPoint(x, y)) == reaches,
                         qPrintable(QString("view %1,%2").arg(x).arg(y)));
            }
    }
}
