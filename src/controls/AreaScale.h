#pragma once

#include "controls/PictureScale.h"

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
//
// An area is summed in two passes, along each picture row in reach and then
// down the view column, the first pass's sums kept whole, so the pixels are
// exactly those of one weighted sum over the area; each picture row is
// weighed once for the two or three view rows that cover it, and red and
// blue go through one 64-bit multiplication. A run of a few view pixels
// in one row (what a line reaches there), where every view pixel covers
// two or three picture pixels each way (near 1:1) and SSE2 is there
// (always on x86-64), is summed the other way round, down each picture
// column it reaches and then across, so that neighbouring view pixels
// share the column they both cover, the four colours of a pixel through
// 16-bit multiply-adds together, each view row and view pixel over its own
// two or three, with the same whole sums: callgrind, over a 100-guest run
// shown at 0.94 (QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind
// bench_window_run 100 1 0.94 smooth), counts 456 million instructions in
// the runs, 44 a view pixel in runs of about seven, about half of what the
// runs took summed pixel by pixel (docs/performance.md). Other runs take
// the two passes. How the window uses it, and what it costs there, is in
// SmoothedPicture.
class AreaScale : public PictureScale {
public:
    // A picture of `picture` pixels shown in `target` (view pixels), no
    // larger than the picture on either side.
    AreaScale(QSize picture, QRect target);

    QRect viewOf(const QRect& pictureRect) const override;
    // Not from two threads at once: the first pass's sums go in storage
    // the scaling keeps.
    void scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const override;

    // The same pixels for view columns [from, from + count) of view row
    // `row` (both from the target's top left): for the few view pixels a
    // line reaches in a row, where near 1:1 the two passes would cost more
    // in setting up than in summing. Not from two threads at once either.
    void averageRun(const Snapshot& picture, int row, int from, int count, Pixel* out) const;

private:
    // Along one side, the picture pixels under each view pixel: `count[v]`
    // of them from `first[v]`, weighed by `weights[v · most + i]` (0 past
    // its count). The first pass weighs the `taps` that every view pixel
    // covers at least in a loop of that fixed length, then adds the
    // `extras` past them: near 1:1 most view pixels cover two and a few
    // three, and weighing a third of 0 for all cost more than the few.
    struct Extra {
        int view = 0;
        int picture = 0;
        std::uint16_t weight = 0;
    };
    struct Taps {
        int taps = 0;
        int most = 0;
        std::vector<int> first;
        std::vector<int> count;
        std::vector<std::uint16_t> weights;
        std::vector<Extra> extras;   // in view order
        std::vector<int> extrasFrom; // each view pixel's first extra, then their count
    };
    static Taps tapsOf(int viewSide, int pictureSide);

    void weighRow(const Pixel* row, int slot, int from, int count) const;

    Taps columns_;
    Taps rows_;
    // The first pass over the picture rows a view row reaches, one slot a
    // row (by its number modulo rows_.most), a view column apart.
    mutable std::vector<std::uint64_t> redBlueSums_;
    mutable std::vector<std::uint32_t> greenSums_;
    mutable std::vector<int> held_; // the picture row in each slot
    // One view row's picture rows, in order.
    mutable std::vector<const std::uint64_t*> redBlueRows_;
    mutable std::vector<const std::uint32_t*> greenRows_;
};

} // namespace stukniecia
