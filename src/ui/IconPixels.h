#pragma once

#include <cstdint>
#include <span>

namespace stukniecia {

// One size of the program's icon, rendered from its SVG at build time and
// compiled in, so that the window gets its icon without decoding an image
// file or asking Qt's image plugins which of them reads it.
struct IconPixels {
    int size; // width and height
    // size * size premultiplied 0xAARRGGBB words, rows top to bottom: the
    // layout of QImage::Format_ARGB32_Premultiplied.
    const std::uint32_t* pixels;
};

// Every rendered size, smallest first.
std::span<const IconPixels> programIconPixels();

} // namespace stukniecia
