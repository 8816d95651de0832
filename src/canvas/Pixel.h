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

// The one conversion between the two orders, either way: the low and the
// third byte change places, the other two stay. 0x00BBGGRR becomes
// 0x00RRGGBB (as the command line writes a colour) and back, 0xFFRRGGBB
// becomes 0xFFBBGGRR (RGBA bytes in memory, as a browser's canvas takes them).
constexpr std::uint32_t swapRedAndBlue(std::uint32_t c)
{
    return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

constexpr Pixel toPixel(TColor c)
{
    return 0xFF000000u | swapRedAndBlue(c);
}

} // namespace stukniecia
