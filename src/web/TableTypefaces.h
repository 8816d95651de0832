#pragma once

#include "canvas/Typefaces.h"
#include "web/GlyphTable.h"

#include <array>
#include <vector>

namespace stukniecia {

// A face drawn from a glyph table: FreeType's glyphs of that face and size,
// the same pixels without FreeType.
class TableTypeface : public Typeface {
public:
    explicit TableTypeface(const GlyphTable& table);

    int ascent() const override { return table_.ascent; }
    int descent() const override { return table_.descent; }
    // A character not in the table is empty, as one FreeType cannot render.
    const Glyph& glyph(char32_t c) override;

    const GlyphTable& table() const { return table_; }

private:
    const GlyphTable& table_;
    std::vector<Glyph> glyphs_; // the table's, in its order
    Glyph empty_;
    std::array<const Glyph*, 0x180> latin_{}; // the captions' characters, by code
};

// The faces of the tables given; asked for any other family or size, it
// throws Failure: the build has only the glyphs it was made with.
class TableTypefaces : public Typefaces {
public:
    explicit TableTypefaces(const std::vector<const GlyphTable*>& tables);

    Typeface& face(const std::string& family, int pixelSize) override;

private:
    std::vector<TableTypeface> faces_;
};

} // namespace stukniecia
