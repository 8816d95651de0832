/*
 * Keeps the averaged view in view_ and brings it up to date in two steps. Lines are averaged as
 * each picture is followed; boxes and whole changes wait for catchUp, which averages them from the
 * latest picture. Painting then only copies out of view_, so catchUp must come before scale
 * whenever the picture has changed.
 */
#include "controls/SmoothedPicture.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

SmoothedPicture::SmoothedPicture(QSize picture, QRect target)
    : PictureScale(picture, target), averaged_(picture, target),
      view_(std::size_t(target.width()) * std::size_t(target.height())), lineRuns_(std::size_t(target.height()))
{
    for (int y = 0; y < picture.height(); ++y) {
        // One pixel is enough to probe with, as the view rows a picture row reaches do not depend
        // on the column. The ranges count from the target's top left, as view_ does, and end one
        // past the last.
        const QRect view = averaged_.viewOf(QRect(0, y, 1, 1)).translated(-target.topLeft());
        rowsOf_.push_back({view.top(), view.bottom() + 1});
    }
    for (int x = 0; x < picture.width(); ++x) {
        const QRect view = averaged_.viewOf(QRect(x, 0, 1, 1)).translated(-target.topLeft());
        columnsOf_.push_back({view.left(), view.right() + 1});
    }
}

void SmoothedPicture::scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const
{
    assert(target().contains(area) && "the area lies inside the target");
    // Only the address of the pixels is compared, to catch a paint that skipped catchUp.
    assert(picture.bits() == caughtUpWith_ && "caught up with the picture it copies");
    (void)picture;
    const QPoint from = area.topLeft() - target().topLeft();
    for (int y = 0; y < area.height(); ++y) {
        const Pixel* row = view_.data() + std::size_t(from.y() + y) * std::size_t(target().width()) + from.x();
        std::copy_n(row, area.width(), out + std::size_t(y) * std::size_t(stride));
    }
}

void SmoothedPicture::follow(const Snapshot& next, PictureTrail::Step step)
{
    // A whole change makes the kept boxes needless, and until catchUp clears the flag, later lines
    // and boxes are skipped too, since everything will be averaged again.
    if (step == PictureTrail::Step::whole) {
        wholeChanged_ = true;
        boxes_.clear();
    }
    if (step != PictureTrail::Step::changed || wholeChanged_)
        return;
    next.forEachChangedArea([&](const ChangedArea& area) {
        const Rect& b = area.bounds;
        if (area.shape == ChangedArea::Shape::box)
            keepBox(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
        else
            averageLine(next, area);
    });
}

// A line is one connected run of steps, so the view pixels it reaches in a
// view row are one run too.
void SmoothedPicture::averageLine(const Snapshot& picture, const ChangedArea& line)
{
    line.forEachSpan([&](const RowSpan& span) {
        const int begin = columnsOf_[std::size_t(span.begin)].begin;
        // span.end is one past the last pixel, so the last column is looked up at span.end - 1.
        const int end = columnsOf_[std::size_t(span.end - 1)].end;
        const Run rows = rowsOf_[std::size_t(span.y)];
        for (int row = rows.begin; row < rows.end; ++row) {
            Run& run = lineRuns_[std::size_t(row)];
            // An empty run marks a view row this line has not reached yet, so each row is listed
            // once however many picture rows fall into it.
            if (run.begin == run.end) {
                run = {begin, end};
                lineRows_.push_back(row);
            } else {
                run = {std::min(run.begin, begin), std::max(run.end, end)};
            }
        }
    });
    const std::size_t stride = std::size_t(target().width());
    for (int row : lineRows_) {
        Run& run = lineRuns_[std::size_t(row)];
        averaged_.averageRun(picture, row, run.begin, run.end - run.begin,
                             view_.data() + std::size_t(row) * stride + std::size_t(run.begin));
        // Left empty for the next line, which would otherwise widen this one's runs.
        run = {};
    }
    lineRows_.clear();
}

// A box drawn again where one was (a caption, on every tick) joins it, so
// that it is averaged once a display frame, and no more of it than was
// drawn on.
void SmoothedPicture::keepBox(const QRect& box)
{
    const QRect inside = box.intersected(QRect(QPoint(0, 0), picture()));
    if (inside.isEmpty())
        return;
    for (QRect& kept : boxes_)
        if (kept.intersects(inside)) {
            // Boxes at columns 10 to 29 and 15 to 34 become one from 10 to 34. The grown box is
            // not checked against the others; an overlap only averages some pixels twice.
            kept = kept.united(inside);
            return;
        }
    boxes_.push_back(inside);
}

void SmoothedPicture::catchUp(const Snapshot& picture)
{
    const int stride = target().width();
    if (wholeChanged_) {
        averaged_.scale(picture, target(), view_.data(), stride);
    } else {
        // Lines are not repeated here: follow has already averaged them into view_.
        for (const QRect& box : boxes_) {
            const QRect view = viewOf(box);
            const QPoint at = view.topLeft() - target().topLeft();
            if (!view.isEmpty())
                averaged_.scale(picture, view, view_.data() + std::size_t(at.y()) * std::size_t(stride) + at.x(),
                                stride);
        }
    }
    boxes_.clear();
    wholeChanged_ = false;
    caughtUpWith_ = picture.bits();
}

} // namespace stukniecia
