#pragma once

#include "canvas/FreeTypeHandles.h"
#include "canvas/Glyph.h"
#include "canvas/Typeface.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace stukniecia {

// One font face file opened at one pixel size (the em height), with every
// glyph rendered once and kept.
class FontFace : public Typeface {
public:
    // Throws Failure naming the file when it cannot be opened as a
    // face or set to the size.
    FontFace(FreeTypeLibrary library, const std::string& file, int pixelSize);

    const std::string& file() const { return file_; }
    int pixelSize() const { return pixelSize_; }

    int ascent() const override { return ascent_; }
    int descent() const override { return descent_; }

    // A glyph FreeType cannot load or render is empty.
    const Glyph& glyph(char32_t c) override;

private:
    Glyph render(char32_t c) const;

    FreeTypeLibrary library_;
    FreeTypeFace face_;
    std::string file_;
    int pixelSize_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // The captions' letters, digits and Polish letters, found without a
    // hash: a caption looks up each of its glyphs up to three times a tick.
    // (The map's elements stay where they are as it grows.)
    std::array<const Glyph*, 0x180> latin_{};
};

} // namespace stukniecia
