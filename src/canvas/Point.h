#pragma once

namespace stukniecia {

// A pixel position on a canvas: x to the right, y downwards.
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace stukniecia
