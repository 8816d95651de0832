#pragma once

#include "canvas/ChangedArea.h"
#include "canvas/Pixel.h"
#include "canvas/Rect.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

namespace stukniecia {

// Where a hand-over may differ from an earlier one of the same bitmap, so that
// whoever keeps a copy of the earlier picture can catch up area by area.
struct SnapshotChanges {
    std::uint64_t since = 0;        // serial of the earlier hand-over
    std::vector<ChangedArea> areas; // may cover more than what changed, never less
};

// A frozen picture handed out by a Bitmap. It shares the bitmap's pixels until
// the bitmap is drawn on again; the bitmap then moves to other storage, so a
// snapshot never changes. Rows are contiguous, `width()` pixels apart.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::shared_ptr<const std::vector<Pixel>> pixels, int width, int height)
        : pixels_(std::move(pixels)), width_(width), height_(height) {}
    Snapshot(std::shared_ptr<const std::vector<Pixel>> pixels, int width, int height, std::uint64_t serial,
             std::shared_ptr<const SnapshotChanges> changes)
        : pixels_(std::move(pixels)), width_(width), height_(height), serial_(serial), changes_(std::move(changes)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }

    const Pixel* bits() const { return pixels_ ? pixels_->data() : nullptr; }
    const Pixel* row(int y) const
    {
        assert(y >= 0 && y < height_);
        return bits() + static_cast<std::size_t>(y) * width_;
    }
    Pixel pixel(int x, int y) const
    {
        assert(x >= 0 && x < width_);
        return row(y)[x];
    }

    // Unique to each hand-over of a bitmap; 0 for pictures made otherwise.
    std::uint64_t serial() const { return serial_; }

    // Whether this picture is the one with that serial plus the changes this
    // one knows of (see PictureTrail).
    bool follows(std::uint64_t earlier) const { return earlier != 0 && changes_ && changes_->since == earlier; }

    // The areas that may differ from the picture this one follows: they
    // cover every pixel that changed, maybe more, and may overlap.
    template <class F>
    void forEachChangedArea(F&& f) const
    {
        if (changes_)
            for (const ChangedArea& area : changes_->areas)
                f(area);
    }

    // The same as row spans, each inside its row.
    template <class F>
    void forEachChangedSpan(F&& f) const
    {
        forEachChangedArea([&](const ChangedArea& area) { area.forEachSpan(f); });
    }

private:
    std::shared_ptr<const std::vector<Pixel>> pixels_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t serial_ = 0;
    std::shared_ptr<const SnapshotChanges> changes_;
};

} // namespace stukniecia
