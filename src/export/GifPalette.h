#pragma once

#include "Pixel.h"
#include "Snapshot.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stukniecia {

// The one palette of a run's GIF, and where each of the run's colours goes
// in it. One palette for the whole run lets every frame after the first
// store only what changed, without a palette of its own.
//
// The run's colours are white, black, the guests' colours and the caption's
// antialiasing shades: about 230 greys, so that from about 24 guests on a
// run has more colours than GIF's 256, and so does a single frame. Where
// they fit, every colour is its own entry and every frame decodes to its
// picture exactly. Where they do not, white, black and every guest's colour
// keep entries of their own (up to 255 of them), and the greys share what
// is left, each grey shown as the nearest grey kept: the caption's edges
// may be a few levels off, nothing else. One entry stays unused in that
// case, for the encoder to mark unchanged pixels transparent.
class GifPalette {
public:
    // `kept`: the colours that must stay exact, most important first;
    // `colours`: every colour the run's pictures use (kept ones included).
    GifPalette(const std::vector<Pixel>& kept, const std::vector<Pixel>& colours);

    // Drawn once more from its seed, the run's colours collected from what
    // each tick changed: white, black and the guests' colours kept.
    static GifPalette forRun(std::int32_t guests, std::uint64_t seed);

    // AV_PIX_FMT_PAL8's palette: 0xAARRGGBB words, unused ones 0.
    const std::array<std::uint32_t, 256>& entries() const { return entries_; }

    bool exact() const { return exact_; }

    // The picture as palette indices, `stride` bytes per row.
    void convert(const Snapshot& picture, std::uint8_t* indices, int stride) const;

    // The entry a colour of the run is shown with.
    std::uint8_t index(Pixel colour) const { return indexOf_[colour & 0xFFFFFF]; }

private:
    std::uint8_t nearest(Pixel colour) const;

    std::array<std::uint32_t, 256> entries_{};
    int used_ = 0;
    bool exact_ = true;
    std::vector<std::uint8_t> indexOf_; // by the colour's 24 bits
};

} // namespace stukniecia
