#pragma once

#include "canvas/Point.h"
#include "canvas/Rect.h"
#include "canvas/WideMath.h"

#include <cstdint>

namespace stukniecia {

// The pixels of a one-pixel line from `from` towards `to`, `to` itself left
// out, restricted to a width × height raster before any pixel is visited.
//
// Along the major axis (the longer of |dx|, |dy|; x when equal) the line takes
// every pixel i = 0 .. n - 1, n being the major length; its minor offset is
// floor((2·i·a + n) / (2·n)) for the minor length a: the nearest pixel, a tie
// going away from `from`.
//
// The same line visited again, to draw it or to copy what it drew, gives the
// same pixels: whoever follows a picture keeps a line as its two ends.
class LineRuns {
public:
    LineRuns(Point from, Point to, int width, int height);

    bool empty() const { return first_ > last_; }

    // The box around every pixel visited; empty for none.
    Rect bounds() const;

    // Calls visit(y, x0, x1) for each horizontal run of pixels: row y,
    // columns x0 .. x1 - 1, in the order the line takes them.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        if (empty())
            return;
        if (xMajor_)
            visitXMajor(visit);
        else
            visitYMajor(visit);
    }

private:
    struct Axis {
        std::int64_t origin = 0;
        int step = 1;
        std::int64_t limit = 0;  // coordinates run 0 .. limit - 1
    };

    // Steps i (or offsets) whose coordinate origin + step·i is inside the raster.
    static bool insideRange(const Axis& axis, std::int64_t& lo, std::int64_t& hi);
    bool clipSteps();
    std::int64_t offsetAt(std::int64_t i) const;

    // The offset is kept as a quotient and remainder of (2·i·a + n) / (2·n),
    // so each step costs an addition and a comparison.
    template <class Visit>
    void visitXMajor(Visit& visit) const
    {
        const Wide numerator = 2 * Wide{first_} * a_ + n_;
        auto offset = static_cast<std::int64_t>(numerator / (2 * Wide{n_}));
        auto remainder = static_cast<std::int64_t>(numerator % (2 * Wide{n_}));
        std::int64_t runStart = first_;
        for (std::int64_t i = first_; i <= last_; ++i) {
            const std::int64_t next = remainder + 2 * a_;
            const bool rowEnds = i == last_ || next >= 2 * n_;
            if (rowEnds) {
                const auto y = static_cast<int>(minor_.origin + minor_.step * offset);
                const std::int64_t xa = major_.origin + major_.step * runStart;
                const std::int64_t xb = major_.origin + major_.step * i;
                visit(y, static_cast<int>(xa < xb ? xa : xb), static_cast<int>((xa < xb ? xb : xa) + 1));
                runStart = i + 1;
            }
            remainder = next;
            if (remainder >= 2 * n_) {
                remainder -= 2 * n_;
                ++offset;
            }
        }
    }

    template <class Visit>
    void visitYMajor(Visit& visit) const
    {
        const Wide numerator = 2 * Wide{first_} * a_ + n_;
        auto offset = static_cast<std::int64_t>(numerator / (2 * Wide{n_}));
        auto remainder = static_cast<std::int64_t>(numerator % (2 * Wide{n_}));
        for (std::int64_t i = first_; i <= last_; ++i) {
            const auto x = static_cast<int>(minor_.origin + minor_.step * offset);
            const auto y = static_cast<int>(major_.origin + major_.step * i);
            visit(y, x, x + 1);
            remainder += 2 * a_;
            if (remainder >= 2 * n_) {
                remainder -= 2 * n_;
                ++offset;
            }
        }
    }

    bool xMajor_ = true;
    std::int64_t n_ = 0;  // major length: the number of pixels of the whole line
    std::int64_t a_ = 0;  // minor length
    Axis major_;
    Axis minor_;
    std::int64_t first_ = 0;  // steps first_ .. last_ are inside the raster
    std::int64_t last_ = -1;
};

} // namespace stukniecia
