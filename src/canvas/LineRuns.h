#pragma once

#include "Point.h"

#include <cstdint>
#include <functional>

namespace stukniecia {

// The pixels of a one-pixel line from `from` towards `to`, `to` itself left
// out, restricted to a width × height raster before any pixel is visited.
//
// Along the major axis (the longer of |dx|, |dy|; x when equal) the line takes
// every pixel i = 0 .. n - 1, n being the major length; its minor offset is
// floor((2·i·a + n) / (2·n)) for the minor length a: the nearest pixel, a tie
// going away from `from`.
class LineRuns {
public:
    // One horizontal run of pixels: row y, columns x0 .. x1 - 1.
    using Visit = std::function<void(int y, int x0, int x1)>;

    LineRuns(Point from, Point to, int width, int height);

    void forEach(const Visit& visit) const;

private:
    struct Axis {
        std::int64_t origin = 0;
        int step = 1;
        std::int64_t limit = 0;  // coordinates run 0 .. limit - 1
    };

    // Steps i (or offsets) whose coordinate origin + step·i is inside the raster.
    static bool insideRange(const Axis& axis, std::int64_t& lo, std::int64_t& hi);
    bool clipSteps();
    void visitXMajor(const Visit& visit) const;
    void visitYMajor(const Visit& visit) const;

    bool xMajor_ = true;
    std::int64_t n_ = 0;  // major length: the number of pixels of the whole line
    std::int64_t a_ = 0;  // minor length
    Axis major_;
    Axis minor_;
    std::int64_t first_ = 0;  // steps first_ .. last_ are inside the raster
    std::int64_t last_ = -1;
};

} // namespace stukniecia
