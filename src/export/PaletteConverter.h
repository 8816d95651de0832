#pragma once

#include "GifPalette.h"
#include "PictureTrail.h"
#include "Snapshot.h"

#include <cstdint>

namespace stukniecia {

// Keeps a GIF frame's palette indices in step with the run's pictures: when
// a picture follows the one converted last, only its changed spans are
// looked up again, so that the lookup stays a small part of what the GIF
// encoder takes per frame (whole pictures: 0.74 of the encoder alone; span
// by span: 0.93, bench_export GifAgainstEncoderAlone). The indices must
// then still hold that last picture.
class PaletteConverter {
public:
    explicit PaletteConverter(const GifPalette& palette) : palette_(palette) {}

    void convert(const Snapshot& picture, std::uint8_t* indices, int stride);

private:
    const GifPalette& palette_;
    PictureTrail trail_;
};

} // namespace stukniecia
