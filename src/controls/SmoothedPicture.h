#pragma once

#include "canvas/ChangedArea.h"
#include "canvas/PictureTrail.h"
#include "controls/AreaScale.h"

#include <QRect>

#include <vector>

namespace stukniecia {

// The picture area-averaged to its view (see AreaScale) and kept: a repaint
// copies from it, and a new picture averages again only the view pixels its
// changes reach. A repaint covers whole bands of rows round what a frame's
// lines and caption changed (see RepaintArea), about ten times the view
// pixels that a frame's one-pixel lines reach: averaging them anew on every
// repaint cost three times the picked view's CPU per tick. Kept, and
// averaged again only where a line reaches (about 2,100 view pixels a
// tick, exactly those), the smoothed view costs 1.45 (1.44–1.50) of the 1:1
// view's CPU per tick (bench_window --benchmark_filter=ScaledAgainstOneToOne:
// 100 guests at 1 ms on xcb, the picture at 0.94; how it came there is in
// docs/performance.md).
class SmoothedPicture : public PictureScale {
public:
    // A picture of `picture` pixels shown in `target`, smaller than the
    // picture on some side.
    SmoothedPicture(QSize picture, QRect target);

    QRect viewOf(const QRect& pictureRect) const override { return averaged_.viewOf(pictureRect); }

    // Copies what catchUp last made; `picture` must be the one it was given.
    void scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const override;

    // A new picture, `step` telling how it stands to the one before. The
    // view pixels its lines reach are averaged at once, row by row, while
    // the lines' pixels are still in the cache; its boxes (a caption, drawn
    // again on every tick) are kept for catchUp, to be averaged once for all
    // the pictures of a display frame.
    void follow(const Snapshot& next, PictureTrail::Step step);

    // Averages, from `picture` (the latest followed), what is kept.
    void catchUp(const Snapshot& picture);

private:
    // View columns [begin, end) of a view row.
    struct Run {
        int begin = 0;
        int end = 0;
    };
    void averageLine(const Snapshot& picture, const ChangedArea& line);
    void keepBox(const QRect& box);

    AreaScale averaged_;
    std::vector<Pixel> view_; // the target's pixels, row by row
    const Pixel* caughtUpWith_ = nullptr;
    // The view rows and columns each picture row and column reaches,
    // [first, end), from the target's top left.
    std::vector<Run> rowsOf_;
    std::vector<Run> columnsOf_;
    std::vector<Run> lineRuns_; // by view row: a line's, while it is averaged
    std::vector<int> lineRows_; // the rows it reaches
    std::vector<QRect> boxes_; // picture pixels; boxes drawn over each other as one
    bool wholeChanged_ = true;
};

} // namespace stukniecia
