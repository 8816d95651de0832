#pragma once

#include "canvas/ChangedArea.h"
#include "canvas/Pixel.h"
#include "canvas/PixelBufferPool.h"
#include "canvas/Snapshot.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

namespace stukniecia {

// Pixel storage of the off-screen picture: a size and rows of 0xFFRRGGBB pixels.
//
// A hand-over (`snapshot()`) shares the pixels; the next write moves the bitmap
// to private storage first, so the snapshot stays as it was. A holder that
// lets go of its picture before the next write (the window does) costs
// nothing at all: the bitmap draws in place. One that keeps it until the
// next hand-over (the export, whose encoder has taken it by then) has the
// bitmap draw on the buffer let go before, brought up to date by copying
// only what the last hand-over changed: a few kilobytes a frame, not the
// whole picture. Anything held longer is left alone and copied from.
//
// Every write says first where it will change the picture (`write`): each
// hand-over lists those areas for whoever follows the pictures.
class Bitmap {
public:
    Bitmap();
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Re-creates the pixels at the new size: the old pixels stay at the top
    // left and the rest takes `fill`. The same size again changes nothing.
    void setSize(int width, int height, Pixel fill);

    const Pixel* row(int y) const
    {
        assert(y >= 0 && y < height_);
        return current_->pixels.data() + offset(y);
    }
    Pixel pixel(int x, int y) const
    {
        assert(x >= 0 && x < width_);
        return row(y)[x];
    }

    // Where one write may put pixels: spans inside its area's bounds.
    class Write {
    public:
        // Pixels x0 .. x1-1 of row y, for writing.
        Pixel* span(int y, int x0, [[maybe_unused]] int x1) const
        {
            assert(y >= bounds_.top && y < bounds_.bottom && "a write stays inside its area");
            assert(x0 >= bounds_.left && x0 <= x1 && x1 <= bounds_.right && "a write stays inside its area");
            return pixels_ + static_cast<std::size_t>(y) * width_ + x0;
        }

    private:
        friend class Bitmap;
        Write(Pixel* pixels, int width, const Rect& bounds) : pixels_(pixels), width_(width), bounds_(bounds) {}

        Pixel* pixels_;
        int width_;
        Rect bounds_;
    };

    // Makes the pixels this bitmap's own and records `area` as changed. The
    // result is good until the next write, hand-over or resize; `area` lies
    // inside the bitmap.
    Write write(const ChangedArea& area);

    // Grows with every write and resize: whoever remembers what some pixels
    // hold can tell whether anything may have touched them since.
    std::uint64_t writeCount() const { return writeCount_; }

    // The hand-over: the picture as it is now, with the areas that changed
    // since the previous hand-over when they are known.
    Snapshot snapshot();

private:
    using Buffer = PixelBufferPool::Buffer;

    std::size_t offset(int y) const { return static_cast<std::size_t>(y) * width_; }
    void record(const ChangedArea& area);
    void makePrivate();
    void catchUp(Buffer& buffer) const;

    std::shared_ptr<PixelBufferPool> pool_ = std::make_shared<PixelBufferPool>();
    Buffer* current_ = nullptr;
    bool handedOver_ = false; // current_ went out with a snapshot since the last write
    int width_ = 0;
    int height_ = 0;
    std::uint64_t writeCount_ = 0;
    std::vector<ChangedArea> pending_; // written since the last hand-over
    bool pendingKnown_ = false;        // false before the first hand-over at this size
    std::uint64_t lastSerial_ = 0;     // of the last hand-over
    std::shared_ptr<const SnapshotChanges> lastChanges_; // of the last hand-over, when known
};

} // namespace stukniecia
