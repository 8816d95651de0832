#pragma once

#include "Pixel.h"

#include <memory>
#include <vector>

namespace stukniecia {

// A frozen picture handed out by a Bitmap. It shares the bitmap's pixels until
// the bitmap is drawn on again; the bitmap then moves to other storage, so a
// snapshot never changes. Rows are contiguous, `width()` pixels apart.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::shared_ptr<const std::vector<Pixel>> pixels, int width, int height)
        : pixels_(std::move(pixels)), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }

    const Pixel* bits() const { return pixels_ ? pixels_->data() : nullptr; }
    const Pixel* row(int y) const { return bits() + static_cast<std::size_t>(y) * width_; }
    Pixel pixel(int x, int y) const { return row(y)[x]; }

private:
    std::shared_ptr<const std::vector<Pixel>> pixels_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace stukniecia
