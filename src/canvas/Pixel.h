#pragma once

#include <cstdint>

namespace stukniecia {

// A colour as the program names it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

// A pixel as the bitmap stores it: 0xFFRRGGBB. This is the layout Qt's RGB32
// images read without conversion, and the BMP writer only has to clear the top
// byte. The swap from TColor happens once per colour change, never per pixel.
using Pixel = std::uint32_t;

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;

constexpr Pixel toPixel(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr TColor toColor(Pixel p)
{
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

} // namespace stukniecia
