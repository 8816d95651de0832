#include "canvas/EllipseRows.h"

#include "canvas/WideMath.h"

namespace stukniecia {

EllipseRows::EllipseRows(int x1, int y1, int x2, int y2)
    : width_(std::int64_t{x2} - x1), height_(std::int64_t{y2} - y1), sumX_(std::int64_t{x1} + x2),
      sumY_(std::int64_t{y1} + y2)
{
}

// With W, H the box's size and dx = 2x + 1 - (x1 + x2), dy likewise (twice the
// offset of the pixel's centre from the ellipse's centre), a pixel is inside
// when dx²·H² + dy²·W² <= W²·H², that is |dx| <= m with m² <= (H² - dy²)·W² / H².
EllipseRows::Run EllipseRows::row(std::int64_t y) const
{
    using U = unsigned __int128;
    const std::int64_t dy = 2 * y + 1 - sumY_;
    if (dy < -height_ || dy > height_)
        return {};
    const U h2 = static_cast<U>(height_) * height_;
    const U w2 = static_cast<U>(width_) * width_;
    const U dy2 = static_cast<U>(static_cast<Wide>(dy) * dy);
    const auto m = static_cast<Wide>(isqrt((h2 - dy2) * w2 / h2));
    // x = (dx + x1 + x2 - 1) / 2 for every dx in [-m, m] of the right parity.
    const Wide first = ceilDiv(sumX_ - 1 - m, 2);
    const Wide last = floorDiv(sumX_ - 1 + m, 2);
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

} // namespace stukniecia
