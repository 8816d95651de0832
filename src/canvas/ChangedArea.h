#pragma once

#include "canvas/LineRuns.h"
#include "canvas/Point.h"
#include "canvas/Rect.h"

#include <cstdint>

namespace stukniecia {

// Columns begin .. end-1 of row y.
struct RowSpan {
    int y = 0;
    int begin = 0;
    int end = 0;

    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// Where one drawing changed a picture: a box, or the pixels of a one-pixel
// line. A line is kept as its two ends rather than as its rows: a clink's
// line crosses up to a thousand rows, and recording each row on every write
// cost more than drawing it. Whoever needs rows (a file, video planes) walks
// the line again; the screen cuts it into a few rectangles.
struct ChangedArea {
    enum class Shape : std::uint8_t { box, line };

    Shape shape = Shape::box;
    Rect bounds;    // every changed pixel lies inside; clipped to the picture
    Point from;     // a line's ends, `to` itself left out
    Point to;

    static ChangedArea box(const Rect& r) { return {Shape::box, r, {}, {}}; }
    static ChangedArea line(Point from, Point to, const Rect& bounds) { return {Shape::line, bounds, from, to}; }

    bool empty() const { return bounds.left >= bounds.right || bounds.top >= bounds.bottom; }

    // The changed pixels as row spans: a box's rows, a line's runs. A line
    // cut to its bounds is the line as drawn: it is one run of steps, and
    // all it drew lies inside them.
    template <class F>
    void forEachSpan(F&& f) const
    {
        if (shape == Shape::line) {
            LineRuns(from, to, bounds.right, bounds.bottom).forEach([&f](int y, int x0, int x1) {
                f(RowSpan{y, x0, x1});
            });
            return;
        }
        for (int y = bounds.top; y < bounds.bottom; ++y)
            f(RowSpan{y, bounds.left, bounds.right});
    }

    friend bool operator==(const ChangedArea&, const ChangedArea&) = default;
};

} // namespace stukniecia
