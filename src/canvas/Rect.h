#pragma once

namespace stukniecia {

// A box from (left, top) up to, but not including, (right, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace stukniecia
