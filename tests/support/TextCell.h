#pragma once

#include "canvas/Font.h"
#include "canvas/Typefaces.h"
#include "canvas/Utf8.h"

#include <string_view>

namespace stukniecia::testing {

// The cell a text takes when written in a font: its advance width and the
// face's ascent plus descent.
struct TextCell {
    int width = 0;
    int height = 0;
};

inline TextCell textCell(Typefaces& fonts, const Font& font, std::string_view utf8)
{
    Typeface& face = fonts.face(font.name(), font.pixelSize());
    return {face.textWidth(decodeUtf8(utf8)), face.cellHeight()};
}

} // namespace stukniecia::testing
