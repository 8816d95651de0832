#include "model/SceneSize.h"

#include <algorithm>
#include <cmath>

namespace stukniecia {
namespace {

constexpr std::int32_t minWidth = 1280;
constexpr std::int32_t minHeight = 1024;

// Round half to even, as the default floating-point rounding mode does.
std::int32_t roundToInt(long double v)
{
    return static_cast<std::int32_t>(std::nearbyint(v));
}

} // namespace

SceneSize SceneSize::forCount(std::int32_t n)
{
    n = std::max<std::int32_t>(n, 0);
    const long double root = std::sqrt(static_cast<long double>(n));
    SceneSize s;
    s.width = roundToInt(root * 40);
    s.height = roundToInt(root * 40 * 0.75L);
    if (s.width < minWidth || s.height < minHeight) {
        s.width = minWidth;
        s.height = minHeight;
    }
    // 8 * n in 64 bits: for counts from 2^28 on it no longer fits 32.
    const std::int64_t eightN = static_cast<std::int64_t>(n) << 3;
    s.promien = roundToInt(std::sqrt(static_cast<long double>(eightN))) + 6;
    s.rozstaw = s.promien + 7;
    return s;
}

} // namespace stukniecia
