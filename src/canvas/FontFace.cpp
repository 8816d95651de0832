/*
 * Opens a face through FreeType, sets its pixel size and turns characters into coverage rasters on
 * demand. The constructor fixes the rounded metrics; glyph() then answers from a direct table for
 * low code points or from the map, and calls render() only the first time a character is asked
 * for.
 */
#include "canvas/FontFace.h"

#include "failure/Failure.h"
#include "language/Translation.h"

namespace stukniecia {

namespace {

// FreeType counts 64 units to the pixel. Adding 63 rounds up, so 65 units give 2 pixels and 64
// give 1.
int ceilPixels(FT_Pos pos26dot6) { return static_cast<int>((pos26dot6 + 63) >> 6); }
// Adding 32 rounds to the nearest: 95 units give 1 pixel, 96 give 2.
int roundPixels(FT_Pos pos26dot6) { return static_cast<int>((pos26dot6 + 32) >> 6); }

FreeTypeFace openFace(FT_Library library, const std::string& file)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw Failure(withArguments(translated("Fonts", "Nie można otworzyć kroju %1"), {file}));
    return FreeTypeFace(face);
}

std::vector<std::uint8_t> coverageOf(const FT_Bitmap& bitmap)
{
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        // Rows lie pitch bytes apart, which may differ from the width because of padding or packed
        // bits.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* dst = coverage.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                dst[x] = src[x];
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    return coverage;
}

} // namespace

// library_ is declared before face_, so it is ready for openFace, and the face is closed before
// this hold on the library is dropped.
FontFace::FontFace(FreeTypeLibrary library, const std::string& file, int pixelSize)
    : library_(std::move(library)), face_(openFace(library_.get(), file)), file_(file), pixelSize_(pixelSize)
{
    if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw Failure(withArguments(translated("Fonts", "Nie można ustawić kroju %1 na %2 pikseli"),
                                               {file, std::to_string(pixelSize)}));
    const FT_Size_Metrics& metrics = face_->size->metrics;
    ascent_ = ceilPixels(metrics.ascender);
    // FreeType's descender is negative below the baseline; the sign is turned so that descent
    // counts rows downwards.
    descent_ = ceilPixels(-metrics.descender);
}

const Glyph& FontFace::glyph(char32_t c)
{
    const bool latin = c < latin_.size();
    if (latin && latin_[c])
        return *latin_[c];
    auto found = glyphs_.find(c);
    if (found == glyphs_.end())
        found = glyphs_.emplace(c, render(c)).first;
    if (latin)
        latin_[c] = &found->second;
    return found->second;
}

// A glyph FreeType cannot load or render is drawn as empty space of no width
// rather than failing the whole text.
Glyph FontFace::render(char32_t c) const
{
    FT_Face face = face_.get();
    // A character the face lacks gives index 0, the face's missing-glyph shape, not an empty
    // glyph.
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
        return {};
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    // The face has one glyph slot, overwritten by the next load, so the raster is copied out.
    return Glyph{
        .left = slot->bitmap_left,
        .top = slot->bitmap_top,
        .width = static_cast<int>(slot->bitmap.width),
        .rows = static_cast<int>(slot->bitmap.rows),
        .advance = roundPixels(slot->advance.x),
        .coverage = coverageOf(slot->bitmap),
    };
}

} // namespace stukniecia
