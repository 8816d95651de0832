#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Rect.h"
#include "canvas/Snapshot.h"

#include <cstdint>
#include <vector>

namespace stukniecia {

// The picture as a browser's canvas takes it (ImageData: red, green, blue,
// alpha bytes), kept up to date span by span, with what changed since the
// page last put it on the canvas as one box per band of rows: a display
// frame at 1 ms holds some 17 clinks, whose lines' common box is most of the
// picture, while in a band of 8 rows each line is a short run. Chromium's
// CPU per clink at 1 ms is 1.11 (quartiles 1.09-1.14) of a plain canvas 2D
// page's (`node bench/web/bench.js`, its clinks figure), where bands of 32
// rows cost more (docs/performance.md).
class CanvasPixels {
public:
    // Brings the bytes to `picture`.
    void update(const Snapshot& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

    static constexpr int bandRows = 8;

    // The boxes changed since the last call, top to bottom, one per band
    // of rows at most; then none.
    const std::vector<Rect>& takeChanged();

private:
    void convert(const Snapshot& picture, int y, int x0, int x1);
    void mark(int y, int x0, int x1);

    std::vector<std::uint32_t> rgba_; // each pixel's bytes red, green, blue, alpha in memory order
    int width_ = 0;
    int height_ = 0;
    PictureTrail trail_;
    struct Columns {
        int begin = 0;
        int end = 0; // none when end <= begin
    };
    std::vector<Columns> bands_; // changed columns of each band since last taken
    std::vector<Rect> taken_;
};

} // namespace stukniecia
