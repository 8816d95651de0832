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
// Picked so, the view costs 1.13 (0.99–1.14) of the 1:1 view's CPU per
// tick where Qt's scaling of the whole picture under the area cost nearly
// twice the CPU (bench_window --benchmark_filter=ScaledAgainstOneToOne: 100
// guests at 1 ms on xcb, the picture at 0.94; docs/performance.md).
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
