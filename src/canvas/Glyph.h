#pragma once

#include <cstdint>
#include <vector>

namespace stukniecia {

// One rendered character: its coverage raster, placed relative to the pen
// position on the baseline, and how far it moves the pen.
struct Glyph {
    int left = 0;      // columns from the pen position to the raster's first column
    int top = 0;       // rows from the raster's first row up to the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;   // whole pixels
    std::vector<std::uint8_t> coverage;  // rows × width, 0 = background, 255 = ink

    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace stukniecia
