/*
 * Serves glyphs from ready-made tables: a face is found by its exact family and size, a glyph in
 * it by character. Coverage is copied once, in the constructor, and lookups return references into
 * the face, so they last as long as it does.
 */
#include "web/TableTypefaces.h"

#include "failure/Failure.h"

#include <algorithm>

namespace stukniecia {

TableTypeface::TableTypeface(const GlyphTable& table) : table_(table)
{
    glyphs_.reserve(table.glyphCount);
    for (std::size_t i = 0; i < table.glyphCount; ++i) {
        const TableGlyph& g = table.glyphs[i];
        const std::uint8_t* coverage = table.coverage + g.coverageOffset;
        glyphs_.push_back({g.left, g.top, g.width, g.rows, g.advance,
                           std::vector<std::uint8_t>(coverage, coverage + std::size_t{g.width} * g.rows)});
    }
    // Pointers are taken once glyphs_ is complete, so no growth of the vector can leave them
    // dangling.
    for (std::size_t i = 0; i < table.glyphCount; ++i)
        if (table.glyphs[i].code < latin_.size())
            latin_[table.glyphs[i].code] = &glyphs_[i];
}

const Glyph& TableTypeface::glyph(char32_t c)
{
    if (c < latin_.size())
        return latin_[c] ? *latin_[c] : empty_;
    // Binary search needs the table sorted by code; the index found fits glyphs_ because that
    // keeps the table's order.
    const TableGlyph* end = table_.glyphs + table_.glyphCount;
    const TableGlyph* found =
        std::lower_bound(table_.glyphs, end, c, [](const TableGlyph& g, char32_t code) { return g.code < code; });
    return found != end && found->code == c ? glyphs_[static_cast<std::size_t>(found - table_.glyphs)] : empty_;
}

TableTypefaces::TableTypefaces(const std::vector<const GlyphTable*>& tables)
{
    // Room for all, so no face moves while latin_ points into its glyphs_.
    faces_.reserve(tables.size());
    for (const GlyphTable* table : tables)
        faces_.emplace_back(*table);
}

Typeface& TableTypefaces::face(const std::string& family, int pixelSize)
{
    for (TableTypeface& face : faces_)
        if (face.table().family == family && face.table().pixelSize == pixelSize)
            return face;
    throw Failure("Ta strona nie ma glifów kroju " + family + " w rozmiarze " + std::to_string(pixelSize) +
                  " pikseli");
}

std::unique_ptr<Typefaces> programTypefaces()
{
    return std::make_unique<TableTypefaces>(std::vector<const GlyphTable*>{&captionGlyphs});
}

} // namespace stukniecia
