#pragma once

#include "controls/PictureScale.h"

#include <vector>

namespace stukniecia {

// A picture shown at another size, each view pixel taking the picture pixel
// under its centre: view column x (from the target's left) shows picture
// column floor((2x + 1)·pw / (2·tw)), rows alike. Pixels are picked without
// smoothing, exactly the same ones for a whole repaint and for a piece, and
// a piece of the picture maps to exactly the view pixels that show it, so a
// partial repaint needs no margins (which with Qt's own scaling left the
// repaint area in many thin bands).
//
// Measured with bench_window --benchmark_filter=ScaledAgainstOneToOne (100
// guests at 1 ms on xcb, the picture at 0.94 against 1:1, 9 rounds, median
// of the paired ratios of CPU per tick with quartiles): Qt's scaling of the
// whole picture under the area, as the view drew before this (built at
// 9948c0f^), 1.93 (1.85–1.96); this, written straight into the window's
// pixels, copying the runs of columns between those left out (9948c0f),
// 1.05 (1.04–1.06), both against 1:1 drawn by Qt. With 1:1 copied the same
// way, row by row (cheaper: the ratio's floor moved; 3385fa1), 1.13
// (0.99–1.14) on an 8-thread machine.
class NearestScale : public PictureScale {
public:
    // A picture of `picture` pixels shown in `target` (view pixels).
    NearestScale(QSize picture, QRect target);

    QRect viewOf(const QRect& pictureRect) const override;
    void scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const override;

private:
    int firstShowing(std::int64_t pictureSide, std::int64_t viewSide, std::int64_t p) const;

    // View columns from `view` on showing picture columns from `picture` on,
    // one to one: shown smaller, a row is a few such runs between the
    // columns left out, copied whole.
    struct Run {
        int view = 0;
        int picture = 0;
        int length = 0;
    };

    std::vector<int> columns_; // the picture column each view column shows
    std::vector<int> rows_;
    std::vector<Run> runs_;    // the columns, as runs
};

} // namespace stukniecia
