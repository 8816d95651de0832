#include "tests/controls/ImageViewTest.h"

#include "canvas/Bitmap.h"
#include "controls/ImageView.h"
#include "controls/PictureFit.h"
#include "tests/controls/RegionArea.h"
#include "tests/controls/UnderCentre.h"
#include "tests/support/SpanWrite.h"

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
    return makeSnapshot(width, height, std::vector<Pixel>(std::size_t(width) * height, colour));
}

// Notes which pixels each paint of the view showed, and where it painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(ImageView& view) : view_(view) { view.installEventFilter(this); }

    std::vector<const Pixel*> painted;
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Paint) {
            painted.push_back(view_.picture().bits());
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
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
    QTest::newRow("layout's area") << QSize(1280, 1024) << QSize(665, 472) << QRect(37, 0, 590, 472);
    QTest::newRow("wide area") << QSize(100, 50) << QSize(400, 100) << QRect(100, 0, 200, 100);
    QTest::newRow("tall area") << QSize(100, 50) << QSize(100, 400) << QRect(0, 175, 100, 50);
    QTest::newRow("scaled up") << QSize(2, 1) << QSize(4, 4) << QRect(0, 1, 4, 2);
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
    QVERIFY(recorder.painted.size() <= std::size_t(busyMs / frameMs) + 3);
}

namespace {

using stukniecia::Bitmap;

constexpr Pixel white = 0xFFFFFFFF;

// A picture drawn on as the scene's bitmap is: every hand-over tells what
// changed since the one before.
class Drawing {
public:
    Drawing(int width, int height) { bitmap.setSize(width, height, white); }

    // A short line of pixels going down and to the right, as a clink draws.
    void line(QPoint from, int length, Pixel colour)
    {
        for (int i = 0; i < length; ++i)
            *stukniecia::testing::writableSpan(bitmap, from.y() + i, from.x() + i, from.x() + i + 1) = colour;
    }
    void block(const QRect& r, Pixel colour)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(stukniecia::testing::writableSpan(bitmap, y, r.left(), r.right() + 1), r.width(), colour);
    }
    Snapshot handOver() { return bitmap.snapshot(); }

    Bitmap bitmap;
};

QImage imageOf(const Snapshot& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                  picture.width() * 4, QImage::Format_RGB32)
        .copy();
}

// What the platform shows of the view: its window's pixels on the screen
// (from the X server on xcb), not a fresh rendering of the widget.
QImage onScreen(QWidget& view)
{
    QCoreApplication::processEvents();
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the view has painted `picture` and the frame it came in is over.
bool settle(ImageView& view, PaintRecorder& recorder, const Snapshot& picture)
{
    const bool painted = QTest::qWaitFor(
        [&] { return !recorder.painted.empty() && recorder.painted.back() == picture.bits(); }, 2000);
    QTest::qWait(50);
    return painted && view.picture().bits() == picture.bits();
}

// A view on the screen that has painted its first picture, with a record of
// its paints from then on.
// A 320 × 240 drawing and a view of the given size that has shown it.
struct ShownView {
    explicit ShownView(QSize size) { view.resize(size); }
    bool show(const Snapshot& start)
    {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        view.setPicture(start);
        const bool settled = settle(view, recorder, start);
        recorder.painted.clear();
        recorder.regions.clear();
        return settled;
    }

    Drawing drawing{320, 240};
    ImageView view;
    PaintRecorder recorder{view};
};

} // namespace

// After a tick only what the tick drew is repainted, and the screen then
// shows the new picture exactly: at its own size, and scaled (the view the
// same as one that painted the whole picture afresh).
void ImageViewTest::repaintsOnlyWhatATickChanged_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("1:1") << QSize(320, 240) << false;
    QTest::newRow("scaled down") << QSize(211, 173) << false;
    QTest::newRow("scaled up") << QSize(517, 389) << false;
    QTest::newRow("smoothed, scaled down") << QSize(211, 173) << true;
}

void ImageViewTest::repaintsOnlyWhatATickChanged()
{
    QFETCH(QSize, viewSize);
    QFETCH(bool, smooth);
    ShownView shown(viewSize);
    auto& [drawing, view, recorder] = shown;
    view.setSmooth(smooth);
    drawing.block({0, 0, 320, 240}, 0xFF3060A0);
    QVERIFY(shown.show(drawing.handOver()));

    drawing.line({200, 40}, 30, 0xFF00FF00);
    drawing.block({10, 10, 60, 12}, white); // the caption's corner
    const Snapshot tick = drawing.handOver();
    view.setPicture(tick);
    QVERIFY(settle(view, recorder, tick));

    QCOMPARE(recorder.regions.size(), std::size_t(1));
    const QRegion repainted = recorder.regions.front();
    // Every view pixel showing a changed picture pixel (the one under its
    // centre) was repainted.
    const QRect target = view.pictureRect();
    const auto changed = [](int x, int y) {
        return (x - 200 == y - 40 && x >= 200 && x < 230) || (x >= 10 && x < 70 && y >= 10 && y < 22);
    };
    for (int vy = 0; vy < target.height(); ++vy)
        for (int vx = 0; vx < target.width(); ++vx) {
            const int px = stukniecia::testing::underCentre(vx, target.width(), 320);
            const int py = stukniecia::testing::underCentre(vy, target.height(), 240);
            if (changed(px, py))
                QVERIFY2(repainted.contains(target.topLeft() + QPoint(vx, vy)),
                         qPrintable(QString("%1,%2 showing %3,%4").arg(vx).arg(vy).arg(px).arg(py)));
        }
    QVERIFY2(areaOf(repainted) < qint64(view.width()) * view.height() / 10, qPrintable(QString::number(areaOf(repainted))));

    const QImage screen = onScreen(view);
    if (target.size() == QSize(320, 240)) {
        QCOMPARE(screen.copy(target), imageOf(tick));
    } else {
        ImageView fresh;
        fresh.setSmooth(smooth);
        fresh.resize(viewSize);
        fresh.setPicture(tick);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QTest::qWait(50);
        QCOMPARE(screen, onScreen(fresh));
    }
}

// Pictures that come faster than the frames: the one repaint after them
// covers what each of them changed, and shows the last.
void ImageViewTest::gathersTheChangesOfEveryPictureWithinAFrame()
{
    ShownView shown(QSize(320, 240));
    auto& [drawing, view, recorder] = shown;
    QVERIFY(shown.show(drawing.handOver()));

    // The first picture after a quiet frame is painted at once; the next
    // ones wait for the frame to end.
    drawing.line({5, 5}, 5, 0xFF000000);
    view.setPicture(drawing.handOver());
    recorder.regions.clear();
    const std::vector<QPoint> places = {{100, 20}, {250, 200}, {20, 150}};
    for (QPoint p : places) {
        drawing.line(p, 10, 0xFFFF0000);
        view.setPicture(drawing.handOver());
    }
    const Snapshot last = view.picture();
    QVERIFY(settle(view, recorder, last));

    QRegion repainted;
    for (const QRegion& r : recorder.regions)
        repainted += r;
    QVERIFY2(recorder.regions.size() <= 2, qPrintable(QString::number(recorder.regions.size())));
    for (QPoint p : places)
        QVERIFY(repainted.contains(p) && repainted.contains(p + QPoint(9, 9)));
    QCOMPARE(onScreen(view), imageOf(last));
}

// A picture that does not follow the one shown (a hand-over skipped, a new
// size, or one made without a bitmap) gets the whole view repainted.
void ImageViewTest::repaintsWholeWhenThePicturesDoNotFollow_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("a hand-over skipped") << "skipped";
    QTest::newRow("no changes known") << "unknown";
    QTest::newRow("another bitmap") << "other";
}

void ImageViewTest::repaintsWholeWhenThePicturesDoNotFollow()
{
    QFETCH(QString, next);
    ShownView shown(QSize(320, 240));
    auto& [drawing, view, recorder] = shown;
    QVERIFY(shown.show(drawing.handOver()));

    drawing.line({5, 5}, 5, 0xFF000000);
    const Snapshot skipped = drawing.handOver();
    drawing.line({100, 100}, 5, 0xFF000000);
    Drawing other(320, 240);
    other.handOver();
    other.line({50, 50}, 5, 0xFF0000FF);
    const Snapshot picture = next == "skipped"   ? drawing.handOver()
                             : next == "unknown" ? filled(320, 240, 0xFF00FF00)
                                                 : other.handOver();
    view.setPicture(picture);
    QVERIFY(settle(view, recorder, picture));
    QCOMPARE(recorder.regions.size(), std::size_t(1));
    QCOMPARE(recorder.regions.front(), QRegion(view.rect()));
    QCOMPARE(onScreen(view), imageOf(picture));
}

// A view a few hundred pixels wide (a large scale factor): the notice is
// broken between words, every line inside the view, none cut.
void ImageViewTest::aNoticeTooWideForOneLineIsBrokenInsideTheView()
{
    ImageView view;
    view.resize(220, 300);
    const QString notice = QString::fromUtf8("Wstrzymano. Ctrl+P: wznów, Ctrl+N: następne stuknięcie, "
                                             "Ctrl+Shift+N: do końca");
    view.setNotice(notice);
    const QRect box = view.noticeRect();
    const QFontMetrics metrics(view.font());
    QVERIFY2(view.rect().contains(box), qPrintable(QString("%1,%2 %3x%4").arg(box.x()).arg(box.y())
                                                       .arg(box.width()).arg(box.height())));
    QVERIFY(box.height() >= 2 * metrics.lineSpacing());
    const QRect text = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, notice);
    QVERIFY(box.contains(text));

    view.resize(1200, 300);
    QCOMPARE(view.noticeRect().height(), metrics.height() + metrics.height() / 2);
}
