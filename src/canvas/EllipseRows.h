#pragma once

#include <cstdint>

namespace stukniecia {

// Which pixels of each row lie inside the ellipse inscribed in a box: those
// whose centre lies inside or on it. A row's inside pixels are one run.
class EllipseRows {
public:
    struct Run {
        std::int64_t first = 0;  // inclusive
        std::int64_t last = -1;  // inclusive; last < first for none
        bool empty() const { return last < first; }
    };

    // The box from (x1, y1) up to, but not including, (x2, y2); not empty.
    EllipseRows(int x1, int y1, int x2, int y2);

    Run row(std::int64_t y) const;

private:
    std::int64_t width_;
    std::int64_t height_;
    std::int64_t sumX_;  // x1 + x2: twice the centre's x
    std::int64_t sumY_;
};

} // namespace stukniecia
