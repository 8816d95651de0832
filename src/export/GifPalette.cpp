#include "GifPalette.h"

#include "PictureTrail.h"
#include "RunDrawing.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace stukniecia {

namespace {

constexpr int paletteSize = 256;
constexpr std::uint32_t colourBits = 0xFFFFFF;

int channel(Pixel p, int shift)
{
    return static_cast<int>((p >> shift) & 0xFF);
}

int distance(Pixel a, Pixel b)
{
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int d = channel(a, shift) - channel(b, shift);
        sum += d * d;
    }
    return sum;
}

bool isGrey(Pixel p)
{
    return channel(p, 0) == channel(p, 8) && channel(p, 8) == channel(p, 16);
}

// `count` of the sorted greys, evenly spread from the first to the last.
std::vector<Pixel> spreadOut(const std::vector<Pixel>& greys, std::size_t count)
{
    if (count >= greys.size())
        return greys;
    std::vector<Pixel> chosen;
    for (std::size_t i = 0; i < count; ++i)
        chosen.push_back(greys[count == 1 ? 0 : i * (greys.size() - 1) / (count - 1)]);
    return chosen;
}

} // namespace

GifPalette::GifPalette(const std::vector<Pixel>& kept, const std::vector<Pixel>& colours)
    : indexOf_(std::size_t{colourBits} + 1, 0)
{
    std::set<Pixel> all;
    for (const Pixel p : colours)
        all.insert(p | 0xFF000000u);
    for (const Pixel p : kept)
        all.insert(p | 0xFF000000u);
    exact_ = all.size() <= paletteSize;
    std::vector<Pixel> chosen;
    if (exact_) {
        chosen.assign(all.begin(), all.end());
    } else {
        std::set<Pixel> mustKeep;
        for (const Pixel p : kept) {
            if (mustKeep.size() < paletteSize - 1)
                mustKeep.insert(p | 0xFF000000u);
        }
        std::vector<Pixel> greys;
        for (const Pixel p : all) {
            if (isGrey(p) && !mustKeep.count(p))
                greys.push_back(p);
        }
        chosen.assign(mustKeep.begin(), mustKeep.end());
        for (const Pixel p : spreadOut(greys, paletteSize - 1 - mustKeep.size()))
            chosen.push_back(p);
    }
    used_ = static_cast<int>(chosen.size());
    std::copy(chosen.begin(), chosen.end(), entries_.begin());
    for (const Pixel p : all)
        indexOf_[p & colourBits] = nearest(p);
}

std::uint8_t GifPalette::nearest(Pixel colour) const
{
    int best = 0;
    for (int i = 1; i < used_; ++i) {
        if (distance(entries_[i], colour) < distance(entries_[best], colour))
            best = i;
    }
    return static_cast<std::uint8_t>(best);
}

GifPalette GifPalette::forRun(std::int32_t guests, std::uint64_t seed)
{
    RunDrawing drawing(guests, seed);
    std::vector<Pixel> kept{toPixel(clWhite), toPixel(clBlack)};
    for (const RMan& man : drawing.scene().mans)
        kept.push_back(toPixel(static_cast<TColor>(man.color)));
    std::vector<bool> seen(std::size_t{colourBits} + 1, false);
    std::vector<Pixel> colours;
    const auto look = [&](const Snapshot& picture, const RowSpan& span) {
        const Pixel* row = picture.row(span.y);
        for (int x = span.begin; x < span.end; ++x) {
            const std::uint32_t c = row[x] & colourBits;
            if (!seen[c]) {
                seen[c] = true;
                colours.push_back(row[x]);
            }
        }
    };
    const auto lookWhole = [&](const Snapshot& picture) {
        for (int y = 0; y < picture.height(); ++y)
            look(picture, RowSpan{y, 0, picture.width()});
    };
    PictureTrail trail;
    trail.follow(drawing.picture());
    lookWhole(drawing.picture());
    for (bool final = false; !final;) {
        final = drawing.drawTick();
        const Snapshot& picture = drawing.picture();
        switch (trail.follow(picture)) {
        case PictureTrail::Step::same:
            break;
        case PictureTrail::Step::changed:
            picture.forEachChangedSpan([&](const RowSpan& span) { look(picture, span); });
            break;
        case PictureTrail::Step::whole:
            lookWhole(picture);
            break;
        }
    }
    return GifPalette(kept, colours);
}

void GifPalette::convert(const Snapshot& picture, std::uint8_t* indices, int stride) const
{
    assert(indices && stride >= picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        const Pixel* row = picture.row(y);
        std::uint8_t* out = indices + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < picture.width(); ++x)
            out[x] = indexOf_[row[x] & colourBits];
    }
}

} // namespace stukniecia
