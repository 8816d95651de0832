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
// Bands of 32 rows joined 64 pixels apart cost the window less CPU per tick
// than bands of 8 joined 32 apart, or one rectangle round all a frame
// changed (docs/performance.md, "Repaint bands").
class RepaintArea {
public:
    static constexpr int bandHeight = 32;
    static constexpr int joinGap = 64;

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

    std::vector<std::vector<Part>> bands_; // by band number, parts left to right
    std::vector<int> touched_;             // bands with parts, in no order
};

} // namespace stukniecia
