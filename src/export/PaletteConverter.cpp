#include "PaletteConverter.h"

#include <cassert>

namespace stukniecia {

void PaletteConverter::convert(const Snapshot& picture, std::uint8_t* indices, int stride)
{
    assert(indices && stride >= picture.width());
    switch (trail_.follow(picture)) {
    case PictureTrail::Step::same:
        break;
    case PictureTrail::Step::changed:
        picture.forEachChangedSpan([&](const RowSpan& span) {
            const Pixel* row = picture.row(span.y);
            std::uint8_t* out = indices + static_cast<std::ptrdiff_t>(span.y) * stride;
            for (int x = span.begin; x < span.end; ++x)
                out[x] = palette_.index(row[x]);
        });
        break;
    case PictureTrail::Step::whole:
        palette_.convert(picture, indices, stride);
        break;
    }
}

} // namespace stukniecia
