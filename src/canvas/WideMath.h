#pragma once

#include <cstdint>

namespace stukniecia {

// Coordinates are 32-bit, so differences reach 2^32 and the products of the
// raster rules 2^128: these are worked out in 128 bits. The divisions round
// towards minus and plus infinity whatever the signs: the program's one
// rounding division (the raster rules, the image view's scaling).
using Wide = __int128;

constexpr Wide floorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr Wide ceilDiv(Wide a, Wide b)
{
    return -floorDiv(-a, b);
}

// The largest r with r * r <= n.
std::uint64_t isqrt(unsigned __int128 n);

} // namespace stukniecia
