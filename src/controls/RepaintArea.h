#pragma once

#include "canvas/ChangedArea.h"

#include <QRect>
#include <QRegion>

#include <vector>

namespace stukniecia {

// The part of a picture to repaint, gathered from what the pictures of a
// display frame changed (lines, a caption) into a few rectangles. The
// picture is cut into bands of rows; within a band, parts that lie less
// than a gap apart are joined. The exact shape of a thin line would cost a
// rectangle per row to paint and to send to the display, the whole picture
// a million pixels; a few pixels more per band cost less than either.
//
// Measured when the bands were chosen (bench_window RepaintBands, which
// turned the image control's bands as the program never does; it is there
// at commit 5a59795: build it and run bench_window
// --benchmark_filter=RepaintBands. 100 guests at 1 ms on xcb, the sides in
// turn for 9 rounds, median of the paired ratios with quartiles): bands
// of 32 rows joined 64 pixels apart, 68 rectangles and 195,000 pixels a
// repaint, take 0.91 (0.89–0.94) of the process's CPU per tick of bands of
// 8 joined 32 apart (382 rectangles, 70,000 pixels) and 0.76 (0.76–0.79)
// of one rectangle round everything a frame changed (1,049,000 pixels), on
// a 2-core machine; on an 8-thread one, with the picture copied straight
// into the window's pixels (NearestScale), 0.98 (0.98–1.04) and 0.84
// (0.78–0.90).
class RepaintArea {
public:
    static constexpr int defaultBandHeight = 32;
    static constexpr int defaultJoinGap = 64;

    explicit RepaintArea(int bandHeight = defaultBandHeight, int joinGap = defaultJoinGap);

    // Coordinates never negative.
    void add(const QRect& rect);

    // A box as its rectangle; a line band by band, each band's part running
    // from the line's leftmost to its rightmost pixel there. A line costs a
    // part per band it crosses, however many rows it has.
    void add(const ChangedArea& area);

    bool isEmpty() const { return touched_.empty(); }
    void clear();

    // Every rectangle added lies inside; band by band, top to bottom.
    QRegion region() const;

private:
    struct Part {
        int begin = 0; // columns begin .. end-1
        int end = 0;
    };
    void addToBand(int band, Part part);

    int bandHeight_;
    int joinGap_;
    std::vector<std::vector<Part>> bands_; // by band number, parts left to right
    std::vector<int> touched_;             // bands with parts, in no order
};

} // namespace stukniecia
