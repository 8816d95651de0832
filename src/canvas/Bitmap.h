#pragma once

#include "DirtyRows.h"
#include "Pixel.h"
#include "Snapshot.h"

#include <memory>
#include <vector>

namespace stukniecia {

// Pixel storage of the off-screen picture: a size and rows of 0xFFRRGGBB pixels.
//
// A hand-over (`snapshot()`) shares the pixels; the next write moves the bitmap
// to private storage first, so the snapshot stays as it was. To keep that from
// costing a copy of the whole picture per frame, the bitmap keeps the storage
// of earlier hand-overs as spares: once nobody else holds one, it is brought
// up to date by copying only the spans written since, and reused. The window
// lets go of each picture when it takes the next, so one spare does; a queue
// of pictures waiting for an encoder holds several at a time.
class Bitmap {
public:
    // The most spares kept: enough for the pictures a short queue holds.
    static constexpr std::size_t maxSpares = 8;

    int width() const { return width_; }
    int height() const { return height_; }

    // Re-creates the pixels at the new size: the old pixels stay at the top
    // left and the rest takes `fill`. The same size again changes nothing.
    void setSize(int width, int height, Pixel fill);

    const Pixel* row(int y) const { return current_->data() + offset(y); }
    Pixel pixel(int x, int y) const { return row(y)[x]; }

    // Pixels x0 .. x1-1 of row y, for writing; the caller stays inside the bitmap.
    Pixel* writableSpan(int y, int x0, int x1);

    // The hand-over: the picture as it is now, with the spans that changed
    // since the previous hand-over when they are known.
    Snapshot snapshot();

    // Storage kept for reuse, free or still held by a snapshot.
    std::size_t spareCount() const { return spares_.size(); }

private:
    using Buffer = std::vector<Pixel>;
    struct Spare {
        std::shared_ptr<Buffer> pixels;
        DirtyRows stale; // where it differs from current_
    };

    std::size_t offset(int y) const { return static_cast<std::size_t>(y) * width_; }
    void makePrivate();
    Spare* freeSpare();
    void catchUp(Spare& spare);

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Buffer> current_ = std::make_shared<Buffer>();
    std::vector<Spare> spares_; // oldest first
    DirtyRows sinceHandOver_;   // written since the last hand-over
    // Serial of the last hand-over, 0 before the first one at this size.
    std::uint64_t lastHandOver_ = 0;
};

} // namespace stukniecia
