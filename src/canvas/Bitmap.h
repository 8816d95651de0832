#pragma once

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
// of the previous hand-over as a spare: once nobody else holds it, it is
// brought up to date by copying only the spans written since, and reused.
class Bitmap {
public:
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

private:
    using Buffer = std::vector<Pixel>;
    struct Span {
        int begin = 0;
        int end = 0;
    };

    std::size_t offset(int y) const { return static_cast<std::size_t>(y) * width_; }
    void makePrivate();
    void catchUpSpare();
    void noteWritten(int y, int x0, int x1);
    void forgetWritten();

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Buffer> current_ = std::make_shared<Buffer>();
    // Storage of the last hand-over; differs from current_ only in `written_`.
    std::shared_ptr<Buffer> spare_;
    std::vector<Span> written_;       // per row, columns written since spare_ matched
    std::vector<int> writtenRows_;    // rows whose span in written_ is not empty
    // Serial of the last hand-over, 0 before the first one at this size.
    // Since it, every write has gone into written_ as long as spare_ is set.
    std::uint64_t lastHandOver_ = 0;
};

} // namespace stukniecia
