#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Snapshot.h"
#include "export/ColourMap.h"
#include "export/GifPalette.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stukniecia {

// Makes each picture of a run a GIF frame for FFmpeg's GIF encoder: palette
// indices and the frame's palette, so that the frame decodes to the picture
// exactly and stores only what changed since the frame before.
//
// A frame keeps the run's palette wherever it serves: every colour that
// changed has an entry there, and the encoder, which compares the frame's
// indices with the frame before's, sees each changed pixel's index differ.
// Only the pixels of the spans a picture changed are looked at, so that the
// lookup stays a small part of what the encoder takes per frame
// (bench_export_video GifAgainstEncoderAlone measures the two).
//
// Otherwise the frame gets a palette of its own: the run's entries of the
// colours that changed, the colours the run's palette lacks in entries the
// frame does not need, the rest transparent. Every pixel that did not
// change gets the run palette's spare entry, transparent here, and so shows
// the frame before; the encoder stores such frames canvas-wide, which the
// long runs of that one index keep to a few kilobytes.
//
// What the encoder compares the next frame with are these indices, not
// colours. The spare entry left on unchanged pixels never meets a colour of
// the run's palette again; but an entry lent to another colour stays where
// that colour went, and a later change of such a pixel to the run's colour
// of that entry keeps its index, which the encoder would take for
// unchanged. Such a frame gets a palette of its own too (the export's runs
// measured have none). So every decoded frame is its picture as long
// as what changed in one frame has at most 254 colours (the ticks of the
// runs measured, up to 190 guests, change up to 241; beyond, the nearest
// colours stand in).
class PaletteConverter {
public:
    explicit PaletteConverter(const GifPalette& run) : run_(run) {}

    // Fills `indices` (`stride` bytes per row), which must still hold what
    // the last call left there, and `palette` (256 words, as PAL8 has it).
    // True when the frame has a palette of its own. The first picture gets
    // the run's palette, which the encoder takes from it.
    [[nodiscard]] bool convert(const Snapshot& picture, std::uint8_t* indices, int stride, std::uint32_t* palette);

private:
    template <class F>
    void forEachChange(const Snapshot& picture, PictureTrail::Step step, F&& f);
    void first(const Snapshot& picture, std::uint8_t* indices, int stride, std::uint32_t* palette);
    bool needsOwnPalette(const Snapshot& picture, PictureTrail::Step step, const std::uint8_t* indices, int stride);
    void writeWithRunPalette(const Snapshot& picture, PictureTrail::Step step, std::uint8_t* indices, int stride,
                             std::uint32_t* palette);
    void writeWithOwnPalette(const Snapshot& picture, PictureTrail::Step step, std::uint8_t* indices, int stride,
                             std::uint32_t* palette);

    const GifPalette& run_;
    PictureTrail trail_;
    // What a player shows after the last frame, 0xFFRRGGBB.
    std::vector<Pixel> shown_;
    int width_ = 0;
    int height_ = 0;
    // Of the frame being made: the run's entries its changes use, and the
    // colours the run's palette lacks, each with its entry.
    std::array<bool, GifPalette::size> needed_{};
    std::vector<Pixel> missing_;
    std::vector<std::uint8_t> missingEntry_;
    ColourMap<2048> missingIndex_; // into missing_
};

} // namespace stukniecia
