/*
 * Checks unsmoothed scaling against a plain per-pixel reference, underCentre, which gives the
 * picture column or row that a view pixel shows. One test scales numbered pixels and reads from
 * each output value where it came from; the other takes pieces of the picture and asks which view
 * pixels show them. Both run over the rows of sizes() and place the target away from the origin,
 * so mixing up view and target coordinates fails.
 */
#include "tests/controls/NearestScaleTest.h"

#include "controls/NearestScale.h"
#include "tests/controls/UnderCentre.h"

#include <QTest>

#include <memory>
#include <vector>

using stukniecia::NearestScale;
using stukniecia::Pixel;
using stukniecia::Snapshot;
using stukniecia::testing::underCentre;

namespace {

// Every pixel its own value: its column in the low half, its row above.
Snapshot numbered(QSize size)
{
    // Row by row, left to right, with no padding. Column 3 of row 2 becomes 0x00020003, so a wrong
    // output pixel tells its source. Sides must stay below 65536 to keep the halves apart.
    std::vector<Pixel> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels.push_back(Pixel(y) << 16 | Pixel(x));
    return Snapshot(std::make_shared<std::vector<Pixel>>(std::move(pixels)), size.width(), size.height());
}

void sizes()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::newRow("a little smaller") << QSize(320, 240) << QSize(301, 226);
    QTest::newRow("a third") << QSize(90, 60) << QSize(30, 20);
    QTest::newRow("larger") << QSize(5, 4) << QSize(13, 11);
    QTest::newRow("one to one") << QSize(7, 3) << QSize(7, 3);
    // The centres of the three columns fall at 0.83, 2.5 and 4.17, so they show picture columns 0,
    // 2 and 4; columns 1 and 3 are shown nowhere.
    QTest::newRow("five into three") << QSize(5, 1) << QSize(3, 1);
}

} // namespace

void NearestScaleTest::eachViewPixelShowsThePicturePixelUnderItsCentre_data()
{
    sizes();
}

// Whole and in pieces (so that runs of columns are cut at every place).
void NearestScaleTest::eachViewPixelShowsThePicturePixelUnderItsCentre()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    const QRect target(QPoint(4, 3), view);
    const NearestScale scale(picture, target);
    const Snapshot pixels = numbered(picture);
    for (int pieceWidth : {view.width(), 1, 7}) {
        // The filler's upper half is larger than any row number used here, so a pixel that scale()
        // leaves unwritten cannot pass for a right one.
        std::vector<Pixel> out(std::size_t(view.width()) * view.height(), 0xDEADBEEF);
        for (int x = 0; x < view.width(); x += pieceWidth) {
            // The last piece may be narrower: a view 30 wide in pieces of 7 ends with one of 2.
            const QRect piece(target.x() + x, target.y(), std::min(pieceWidth, view.width() - x), view.height());
            // Each piece starts at its own column of the one buffer but steps by the full view
            // width, so the pieces together fill a single picture.
            scale.scale(pixels, piece, out.data() + x, view.width());
        }
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const Pixel expected = Pixel(underCentre(y, view.height(), picture.height())) << 16 |
                                       Pixel(underCentre(x, view.width(), picture.width()));
                QVERIFY2(out[std::size_t(y) * view.width() + x] == expected,
                         qPrintable(QString("view %1,%2, pieces %3 wide").arg(x).arg(y).arg(pieceWidth)));
            }
    }
}

void NearestScaleTest::aPieceMapsToExactlyTheViewPixelsShowingIt_data()
{
    sizes();
}

void NearestScaleTest::aPieceMapsToExactlyTheViewPixelsShowingIt()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    const QRect target(QPoint(4, 3), view);
    const NearestScale scale(picture, target);
    // The fixed pieces may lie partly or wholly outside a small picture, as row 1 does when the
    // picture is one row high; no view pixel may then be reported.
    const QRect pieces[] = {QRect(QPoint(0, 0), picture), QRect(1, 1, 1, 1), QRect(2, 0, 2, 1),
                            QRect(picture.width() - 1, picture.height() - 1, 1, 1)};
    for (const QRect& piece : pieces) {
        const QRect shown = scale.viewOf(piece);
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const bool showsPiece = piece.contains(underCentre(x, view.width(), picture.width()),
                                                       underCentre(y, view.height(), picture.height()));
                // Equality both ways: a view pixel missing from the rectangle fails, and so does
                // one too many.
                QVERIFY2(shown.contains(target.topLeft() + QPoint(x, y)) == showsPiece,
                         qPrintable(QString("view %1,%2").arg(x).arg(y)));
            }
    }
}
