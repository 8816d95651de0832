#pragma once

#include <cstddef>
#include <cstdint>

namespace stukniecia {

// Glyphs of one face at one pixel size as FreeType rendered them when the
// page was built (tools/CaptionGlyphs.cpp writes the table), for a build
// that has no FreeType. Plain constant data, compiled into the program.
struct TableGlyph {
    char32_t code;
    std::int16_t left;
    std::int16_t top;
    std::uint16_t width;
    std::uint16_t rows;
    std::int16_t advance;
    std::uint32_t coverageOffset; // into GlyphTable::coverage, rows × width bytes
};

struct GlyphTable {
    const char* family;
    int pixelSize;
    int ascent;
    int descent;
    const TableGlyph* glyphs; // in increasing code order
    std::size_t glyphCount;
    const std::uint8_t* coverage;
};

// The captions' characters in the captions' face, generated.
extern const GlyphTable captionGlyphs;

} // namespace stukniecia
