#pragma once

#include "PictureScale.h"

#include <cstdint>
#include <vector>

namespace stukniecia {

// A picture shown smaller with each view pixel the average of the picture
// pixels its area covers, in part or whole, weighed by how much of each it
// covers (area averaging, a box filter). A one-pixel line shown at 0.59
// stays one connected line, lighter, where picking whole pixels would drop
// nearly half of its pixels. At 1:1 every weight is whole and the picture
// is copied exactly.
//
// Weights are fixed point, 4096 to a whole picture pixel along each side, so
// that the colours of a plain area (white, a guest's) come out exactly.
//
// QPainter's smooth transform filters bilinearly, from two pixels each way,
// so below 1:1 a one-pixel line can still fall between them; QImage's
// smooth scaling averages, but a whole image at a time, not a piece mapped
// to exactly the view pixels it reaches, which a partial repaint needs.
// Its cost (bench_window
// --benchmark_filter=ScaledAgainstOneToOne: 100 guests at 1 ms on xcb, the
// picture at 0.94, 9 rounds, median of the paired ratios with quartiles, on
// a machine loaded by other builds): CPU per tick 3.06 (3.01–3.27) of the
// picked picture's, 400 against 132 µs, 0.63 of the asked ticks against
// 0.81; it is off unless asked for. A loop fixed at the two or three
// pixels a view pixel covers near 1:1 is what to try first to bring it down.
class AreaScale : public PictureScale {
public:
    // A picture of `picture` pixels shown in `target` (view pixels), no
    // larger than the picture on either side.
    AreaScale(QSize picture, QRect target);

    QRect viewOf(const QRect& pictureRect) const override;
    void scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const override;

private:
    // The picture pixels under one view column (row): `count` of them from
    // `first`, their weights from `weights_[offset]` on.
    struct Span {
        int first = 0;
        int count = 0;
        int offset = 0;
    };
    static void spans(int viewSide, int pictureSide, std::vector<Span>& spans, std::vector<std::uint16_t>& weights);

    std::vector<Span> columns_;
    std::vector<Span> rows_;
    std::vector<std::uint16_t> columnWeights_;
    std::vector<std::uint16_t> rowWeights_;
};

} // namespace stukniecia
