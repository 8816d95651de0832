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
// pixels that a frame's one-pixel lines reach.
//
// Measured (bench_window --benchmark_filter=ScaledAgainstOneToOne: 100
// guests at 1 ms on xcb, the picture at 0.94, 9 rounds, median of the
// paired ratios of CPU per tick with quartiles, on an 8-thread machine
// loaded by other builds): averaging the repainted bands on every repaint,
// one weighted sum per view pixel, took 3.35 (3.06–3.51) of the 1:1 view's
// CPU per tick and 3.11 (2.98–3.27) of the picked view's, and reached 0.76
// of the asked ticks against the picked view's 0.92 (load average 26 to
// 31); kept and averaged where the changes reach, 1.63 (1.54–1.77) and
// 1.56 (1.46–1.59), 0.88 of the asked ticks as the picked view (load 22 to
// 29), and 1.66 (1.55–1.71) and 1.40 (1.38–1.57), 0.99 as the picked view
// (load 7 to 13). With a line's runs summed down and then across, in SSE2
// lanes (see AreaScale), which callgrind counts as 531 million
// instructions over the run where there were 946 million: 1.58
// (1.51–1.69) and 1.48 (1.41–1.57), 0.94 of the picked view's ticks (load 3
// to 12), against 1.62 (1.61–1.68) and 1.51 (1.48–1.61) for the build
// before it measured the same way just before (load 12 to 19); measured
// again in turn at a lighter load (2 to 9), 1.58 (1.49–1.62) and 1.39
// (1.35–1.53) against 1.71 (1.64–1.80) and 1.54 (1.42–1.57), 96 µs of CPU
// a tick against 110. With each view row and pixel summed over its own two
// or three picture pixels, and a caption averaged as drawn rather than
// over its band, callgrind counts 1,157 million instructions over the run
// where there were 1,239 million (the 1:1 view 507 million); measured in
// turn with the build before, two runs each on a quiet machine, 1.45
// (1.44–1.50) and 1.49 (1.43–1.56) of the 1:1 view's CPU per tick against
// 1.51 (1.42–1.53) and 1.47 (1.42–1.55), within the spread, 0.99 of the
// asked ticks. A build made to measure it with the lines not averaged at
// all (its pixels wrong) took 1.21 (1.06–1.24): the lines' runs, the
// caption and the copies from the kept view. What is averaged is the view
// pixels each line reaches, about 2,100 a tick, exactly those.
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
