#pragma once

#include "canvas/Pixel.h"
#include "export/ColourMap.h"
#include "render/StartColours.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace stukniecia {

// The palette a run's GIF starts with: the run's palette, and where each
// colour it holds goes in it.
//
// FFmpeg's GIF encoder takes the first frame's palette as the run's. A later
// frame with that same palette is stored as the box around what changed
// since the frame before, the unchanged pixels in it transparent: the
// encoder's own frame differencing. A frame with any other palette gets a
// colour table of its own and is stored canvas-wide, not compared with the
// frame before (PaletteConverter makes such frames transparent wherever
// nothing changed).
//
// The run's colours are white, black, the guests' colours and the caption's
// antialiasing shades, some 245 greys: a run of up to 7 guests fits GIF's
// 256. Then these are the palette, every frame has it, and an entry left
// over stays transparent for the encoder to mark unchanged pixels with.
// From 8 guests on, this palette holds the first picture's colours (white,
// black, every guest's) and the greys that let the most frames keep it,
// 254 in all; one entry is the encoder's transparent one, and one, "spare",
// no colour has: a frame whose changes need a colour missing here gets a
// palette of its own, in which the spare entry is transparent and marks
// every pixel that did not change.
class GifPalette {
public:
    static constexpr int size = 256;

    // `first`: colours that must have entries, the first picture's (white,
    // black and the guests' first); `others`: the run's other colours, those
    // most of its pictures use first.
    GifPalette(const std::vector<Pixel>& first, const std::vector<Pixel>& others);

    // Drawn once more from its seed: the colours each tick changed pixels
    // to, and of the greys, those that leave the fewest frames needing a
    // palette of their own. Once `stop` is set the pass ends after the
    // picture it is at, with the colours seen so far: the first picture's
    // are always there, and a frame needing a colour the palette lacks gets
    // one of its own anyway.
    static GifPalette forRun(std::int32_t guests, std::uint64_t seed, const StartColours& start,
                             const std::atomic<bool>& stop);

    // AV_PIX_FMT_PAL8's palette: 0xAARRGGBB words; transparent ones 0.
    const std::array<std::uint32_t, size>& entries() const { return entries_; }

    // Every colour of the run has an entry.
    bool holdsRun() const { return spare_ < 0; }

    // The colour's entry; -1 where it has none.
    int find(Pixel colour) const { return index_.find(colour); }

    // The entry no colour has, for the unchanged pixels of frames with
    // palettes of their own; -1 when the run fits.
    int spare() const { return spare_; }

    // The entries with colours, those the run's frames need least first:
    // where a frame's own palette puts the colours this one lacks.
    const std::vector<std::uint8_t>& lendingOrder() const { return lendingOrder_; }

private:
    std::array<std::uint32_t, size> entries_{};
    int spare_ = -1;
    std::vector<std::uint8_t> lendingOrder_;
    ColourMap<1024> index_;
};

} // namespace stukniecia
