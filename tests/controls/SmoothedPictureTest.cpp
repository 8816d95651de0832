/*
 * Checks that a smoothed view updated piece by piece equals one averaged afresh. Drawing changes a
 * bitmap and hands over snapshots; SmoothedPicture is told of each through follow(), brought up to
 * date by catchUp(), and read out through scale(). The reference is AreaScale run over the whole
 * snapshot, so any changed pixel that an update misses shows up as a difference. The order
 * matters: follow() for every hand-over, then catchUp() with the latest, then the comparison.
 */
#include "tests/controls/SmoothedPictureTest.h"

#include "canvas/Bitmap.h"
#include "canvas/LineRuns.h"
#include "controls/AreaScale.h"
#include "controls/SmoothedPicture.h"

#include <QTest>

#include <memory>
#include <vector>

using stukniecia::AreaScale;
using stukniecia::Bitmap;
using stukniecia::ChangedArea;
using stukniecia::LineRuns;
using stukniecia::Pixel;
using stukniecia::PictureTrail;
using stukniecia::Point;
using stukniecia::Rect;
using stukniecia::SmoothedPicture;
using stukniecia::Snapshot;

namespace {

// A picture drawn on step by step in the scene's bitmap, each step's
// lines and boxes handed over with what they changed.
class Drawing {
public:
    explicit Drawing(QSize size) { bitmap_.setSize(size.width(), size.height(), 0xFFFFFFFF); }

    // The same LineRuns gives the bounds declared to the bitmap and the runs filled, so what is
    // reported as changed matches what is drawn. Runs are cut to the bitmap's size, which lets a
    // line end on column 64 or row 48.
    void line(Point from, Point to, Pixel colour)
    {
        const LineRuns runs(from, to, bitmap_.width(), bitmap_.height());
        const Bitmap::Write out = bitmap_.write(ChangedArea::line(from, to, runs.bounds()));
        runs.forEach([&](int y, int x0, int x1) { std::fill_n(out.span(y, x0, x1), x1 - x0, colour); });
    }

    // The right and bottom sides are exclusive: {2, 3, 30, 12} fills 28 columns by 9 rows. Nothing
    // is clipped here, so a box must lie inside the bitmap.
    void box(const Rect& r, Pixel colour)
    {
        const Bitmap::Write out = bitmap_.write(ChangedArea::box(r));
        for (int y = r.top; y < r.bottom; ++y)
            std::fill_n(out.span(y, r.left, r.right), r.right - r.left, colour);
    }

    Snapshot handOver() { return bitmap_.snapshot(); }

private:
    Bitmap bitmap_;
};

// What the kept view shows of the whole target.
std::vector<Pixel> shown(const SmoothedPicture& smoothed, const Snapshot& picture)
{
    // The buffer holds the target alone, without its offset, so its first pixel is the target's
    // top left corner.
    const QRect target = smoothed.target();
    std::vector<Pixel> out(std::size_t(target.width()) * target.height());
    smoothed.scale(picture, target, out.data(), target.width());
    return out;
}

// Built anew from the whole picture on every call, with no state kept between calls, which makes
// it the measure for the updated view.
std::vector<Pixel> averaged(const Snapshot& picture, const QRect& target)
{
    const AreaScale scale(QSize(picture.width(), picture.height()), target);
    std::vector<Pixel> out(std::size_t(target.width()) * target.height());
    scale.scale(picture, target, out.data(), target.width());
    return out;
}

} // namespace

void SmoothedPictureTest::keepsTheAverageOfTheLatestPicture_data()
{
    QTest::addColumn<QSize>("view");
    // Names give the rough scale: 60 / 64 and 45 / 48 are both 0.94.
    QTest::newRow("0.94") << QSize(60, 45);
    QTest::newRow("0.59") << QSize(38, 28);
    QTest::newRow("a tenth") << QSize(6, 5);
    // 50 of 64 columns but all 48 rows, so only the horizontal direction is averaged.
    QTest::newRow("narrower only") << QSize(50, 48);
}

// Lines of every slope, to the picture's edges, and boxes, over pictures
// caught up one at a time and several at once: the view kept is, pixel for
// pixel, the latest picture averaged afresh.
void SmoothedPictureTest::keepsTheAverageOfTheLatestPicture()
{
    QFETCH(QSize, view);
    const QSize size(64, 48);
    const QRect target(QPoint(3, 2), view);
    Drawing drawing(size);
    SmoothedPicture smoothed(size, target);
    // Marks the picture as following directly on the one before. That holds only while every
    // hand-over passes through here.
    const auto follow = [&](const Snapshot& picture) {
        smoothed.follow(picture, PictureTrail::Step::changed);
        return picture;
    };
    Snapshot picture = drawing.handOver();
    // There is no earlier picture to build on, so the first one has to be taken whole.
    smoothed.follow(picture, PictureTrail::Step::whole);
    smoothed.catchUp(picture);
    QVERIFY(shown(smoothed, picture) == averaged(picture, target));

    struct Step {
        const char* what;
        std::function<void()> draw;
        // When false, the picture is followed but not averaged yet, so its changes must be kept
        // until a later step catches up.
        bool catchUp;
    };
    // The steps build on each other in one bitmap, so their order is part of the test. "a frame's
    // last" catches up three pictures at once, "the caption again" two.
    const std::vector<Step> steps = {
        {"steep", [&] { drawing.line({10, 2}, {14, 40}, 0xFF102030); }, true},
        {"shallow", [&] { drawing.line({1, 30}, {60, 26}, 0xFFFF0000); }, true},
        {"to the corners", [&] { drawing.line({63, 47}, {0, 0}, 0xFF00FF00); }, true},
        {"along the last row", [&] { drawing.line({0, 47}, {64, 47}, 0xFF0000FF); }, true},
        {"down the last column", [&] { drawing.line({63, 0}, {63, 48}, 0xFF808080); }, true},
        {"a caption", [&] { drawing.box({2, 3, 30, 12}, 0xFFFFFF00); }, true},
        {"a line then a caption", [&] {
             drawing.line({40, 5}, {20, 45}, 0xFF00FFFF);
             drawing.box({2, 3, 30, 12}, 0xFF000000);
         }, false},
        {"a line over the caption", [&] { drawing.line({0, 8}, {50, 10}, 0xFFFF00FF); }, false},
        {"a frame's last", [&] { drawing.line({5, 44}, {6, 1}, 0xFF123456); }, true},
        {"the same line again", [&] { drawing.line({5, 44}, {6, 1}, 0xFF123456); }, true},
        {"boxes apart, and one over two of them", [&] {
             drawing.box({2, 3, 30, 12}, 0xFF0000FF);
             drawing.box({40, 30, 60, 40}, 0xFF00FF00);
             drawing.box({50, 2, 63, 8}, 0xFFFF0000);
         }, false},
        {"the caption again", [&] { drawing.box({20, 5, 55, 35}, 0xFF101010); }, true},
        {"a new background, then a line", [&] {
             drawing.box({0, 0, 64, 48}, 0xFFFFFFFF);
             drawing.line({0, 20}, {63, 21}, 0xFF000080);
         }, true},
    };
    for (const Step& step : steps) {
        step.draw();
        picture = follow(drawing.handOver());
        // The kept view is behind the picture at this point, so a comparison would be meaningless.
        if (!step.catchUp)
            continue;
        smoothed.catchUp(picture);
        QVERIFY2(shown(smoothed, picture) == averaged(picture, target), step.what);
    }

    // One that does not follow is averaged whole.
    drawing.box({0, 0, 64, 48}, 0xFF445566);
    // This hand-over, which carries the new background, is dropped on purpose. The next snapshot
    // reports only the line as changed, so following it as a mere change would leave the old
    // background in the view.
    drawing.handOver();
    drawing.line({3, 3}, {40, 20}, 0xFF000000);
    picture = drawing.handOver();
    smoothed.follow(picture, PictureTrail::Step::whole);
    smoothed.catchUp(picture);
    QVERIFY(shown(smoothed, picture) == averaged(picture, target));
}
