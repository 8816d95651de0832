/*
 * Takes a floating-point square root as a first guess, then corrects it in integers, down before
 * up.
 */
#include "canvas/WideMath.h"

#include <cmath>

namespace stukniecia {

std::uint64_t isqrt(unsigned __int128 n)
{
    using U = unsigned __int128;
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(n)));
    while (static_cast<U>(r) * r > n)
        --r;
    while (static_cast<U>(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

} // namespace stukniecia
