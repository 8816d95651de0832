#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

namespace stukniecia {

// The part of a widget to repaint, gathered from many small rectangles (the
// rows a line or a caption changed) into few. The widget is cut into bands
// of rows; within a band, parts that lie less than a gap apart are joined.
// The exact shape of a thin line would cost a rectangle per row to paint and
// to send to the display, the whole picture millions of pixels; a few pixels
// more per band cost less than either.
class RepaintArea {
public:
    static constexpr int defaultBandHeight = 8;
    static constexpr int defaultJoinGap = 32;

    explicit RepaintArea(int bandHeight = defaultBandHeight, int joinGap = defaultJoinGap);

    // Widget coordinates, never negative.
    void add(const QRect& rect);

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
