#pragma once

#include "canvas/Glyph.h"

#include <string_view>

namespace stukniecia {

// One face at one pixel size, as the canvas writes text with it: the text
// cell's height and each character's glyph.
class Typeface {
public:
    virtual ~Typeface() = default;

    // The text cell: ascent above the baseline plus descent below it.
    virtual int ascent() const = 0;
    virtual int descent() const = 0;
    int cellHeight() const { return ascent() + descent(); }

    // A character the face cannot draw is an empty glyph of no width.
    virtual const Glyph& glyph(char32_t c) = 0;

    // Sum of the advances; no kerning.
    int textWidth(std::u32string_view text)
    {
        int width = 0;
        for (char32_t c : text)
            width += glyph(c).advance;
        return width;
    }
};

} // namespace stukniecia
