/*
 * Tests how a picture is fitted into an area and how the view paints it. The fitting is checked as
 * plain arithmetic over a table of sizes; the view is checked by grabbing what it draws into an
 * image and by comparing pixel addresses, which tell one picture from another without reading its
 * colours. A recorder that filters the view's events gives the repaint test its list of painted
 * pictures.
 */
#include "ImageViewTest.h"

#include "ImageView.h"
#include "PictureFit.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

using stukniecia::fitPicture;
using stukniecia::ImageView;
using stukniecia::Pixel;
using stukniecia::Snapshot;

namespace {

Snapshot makeSnapshot(int width, int height, std::vector<Pixel> pixels)
{
    return Snapshot(std::make_shared<std::vector<Pixel>>(std::move(pixels)), width, height);
}

Snapshot filled(int width, int height, Pixel colour)
{
    // One side is widened to std::size_t first, so the product is not computed in int.
    return makeSnapshot(width, height, std::vector<Pixel>(std::size_t(width) * height, colour));
}

// Notes which pixels each paint of the view showed.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(ImageView& view) : view_(view) { view.installEventFilter(this); }

    std::vector<const Pixel*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter runs before the view handles the event, so this notes the picture the paint is
        // about to show.
        if (watched == &view_ && event->type() == QEvent::Paint)
            painted.push_back(view_.picture().bits());
        // False lets the event go on to the view; true would swallow the paint.
        return false;
    }

private:
    ImageView& view_;
};

} // namespace

void ImageViewTest::fitsThePicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("same size") << QSize(1280, 1024) << QSize(1280, 1024) << QRect(0, 0, 1280, 1024);
    // The height limits: 1280 * 472 / 1024 = 590 wide, and half of the 75 columns left over, cut
    // down, gives x = 37.
    QTest::newRow("layout's area") << QSize(1280, 1024) << QSize(665, 472) << QRect(37, 0, 590, 472);
    QTest::newRow("wide area") << QSize(100, 50) << QSize(400, 100) << QRect(100, 0, 200, 100);
    QTest::newRow("tall area") << QSize(100, 50) << QSize(100, 400) << QRect(0, 175, 100, 50);
    QTest::newRow("scaled up") << QSize(2, 1) << QSize(4, 4) << QRect(0, 1, 4, 2);
    // 10 * 2 / 3 is cut down to 6, and the 4 rows left over are split 2 above and 2 below.
    QTest::newRow("sides cut down") << QSize(3, 2) << QSize(10, 10) << QRect(0, 2, 10, 6);
    QTest::newRow("odd leftover") << QSize(1, 1) << QSize(4, 3) << QRect(0, 0, 3, 3);
    QTest::newRow("empty picture") << QSize(0, 0) << QSize(10, 10) << QRect();
    QTest::newRow("empty area") << QSize(10, 10) << QSize(0, 10) << QRect();
    QTest::newRow("large sides") << QSize(40000, 30000) << QSize(30000, 40000) << QRect(0, 8750, 30000, 22500);
}

void ImageViewTest::fitsThePicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QFETCH(QRect, expected);
    QCOMPARE(fitPicture(picture, area), expected);
}

void ImageViewTest::startsEmpty()
{
    ImageView view;
    view.resize(10, 10);
    QVERIFY(view.picture().isNull());
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.pixelColor(5, 5), view.palette().window().color());
}

void ImageViewTest::paintsScaledWithoutSmoothingAndWindowColourAround()
{
    ImageView view;
    QPalette palette = view.palette();
    palette.setColor(QPalette::Window, QColor(0x112233));
    view.setPalette(palette);
    view.resize(4, 4);
    // Two pixels fit 4 × 4 as 4 × 2 with one row above and below, so each becomes a 2 × 2 block;
    // smoothing would mix red and blue where they meet.
    view.setPicture(makeSnapshot(2, 1, {0xFFFF0000, 0xFF0000FF}));

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<std::vector<QRgb>> expected = {
        {0xFF112233, 0xFF112233, 0xFF112233, 0xFF112233},
        {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF},
        {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF},
        {0xFF112233, 0xFF112233, 0xFF112233, 0xFF112233},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(shown.pixel(x, y), expected[y][x]);
}

void ImageViewTest::showsThePixelsWithoutCopyingThem()
{
    ImageView view;
    const Snapshot picture = filled(3, 2, 0xFF00FF00);
    view.setPicture(picture);
    // Equal addresses mean the view shares the buffer; equal colours alone would not show it.
    QCOMPARE(view.picture().bits(), picture.bits());
}

void ImageViewTest::holdsRepaintsToTheDisplayRate()
{
    ImageView view;
    view.resize(64, 48);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50); // let the first exposure's paints settle
    PaintRecorder recorder(view);

    // A picture every pass of the event loop for 200 ms, as at a 1 ms pace.
    const std::vector<Snapshot> pictures = {filled(64, 48, 0xFF000000), filled(64, 48, 0xFFFFFFFF)};
    QElapsedTimer elapsed;
    elapsed.start();
    int set = 0;
    while (elapsed.elapsed() < 200) {
        view.setPicture(pictures[set++ % 2]);
        QCoreApplication::processEvents();
    }
    const qint64 busyMs = elapsed.elapsed();
    const Pixel* last = view.picture().bits();

    // The latest picture is always painted in the end.
    QTRY_VERIFY(!recorder.painted.empty() && recorder.painted.back() == last);
    const double frameMs = 1000 / view.screen()->refreshRate();
    QVERIFY2(set > 50, "the loop should have offered many more pictures than frames");
    // A loop of 205 ms at 60 Hz covers 12 whole frames of 16.7 ms, so up to 15 paints pass.
    QVERIFY(recorder.painted.size() <= std::size_t(busyMs / frameMs) + 3);
}
