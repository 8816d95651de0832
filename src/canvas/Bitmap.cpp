#include "Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace stukniecia {

namespace {

// Whether a snapshot still holds the storage. use_count() is a relaxed read;
// when it says no, the fence orders the last reader's release of its
// snapshot (on another thread: the window's painting, the export's encoder)
// before the writes that follow here.
template <typename T>
bool heldElsewhere(const std::shared_ptr<T>& storage)
{
    if (storage.use_count() > 1)
        return true;
    std::atomic_thread_fence(std::memory_order_acquire);
    return false;
}

} // namespace

void Bitmap::setSize(int width, int height, Pixel fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;

    auto resized = std::make_shared<Buffer>(static_cast<std::size_t>(width) * height, fill);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(row(y), keepWidth, resized->data() + static_cast<std::size_t>(y) * width);

    width_ = width;
    height_ = height;
    current_ = std::move(resized);
    spares_.clear();
    sinceHandOver_.reset(height_);
    lastHandOver_ = 0;
}

Pixel* Bitmap::writableSpan(int y, int x0, int x1)
{
    if (heldElsewhere(current_))
        makePrivate();
    if (lastHandOver_ != 0)
        sinceHandOver_.add(y, x0, x1);
    for (Spare& spare : spares_)
        spare.stale.add(y, x0, x1);
    return current_->data() + offset(y) + x0;
}

Snapshot Bitmap::snapshot()
{
    static std::atomic<std::uint64_t> handOvers = 0;
    const std::uint64_t serial = ++handOvers;
    std::shared_ptr<SnapshotChanges> changes;
    if (lastHandOver_ != 0) {
        changes = std::make_shared<SnapshotChanges>();
        changes->since = lastHandOver_;
        changes->spans = sinceHandOver_.spans();
    }
    sinceHandOver_.clear();
    lastHandOver_ = serial;
    return Snapshot(current_, width_, height_, serial, std::move(changes));
}

// current_ is held by a snapshot. The storage it moves to is a spare nobody
// holds any more, caught up; failing that, a copy, and the handed-over
// storage becomes a spare for later.
void Bitmap::makePrivate()
{
    if (Spare* spare = freeSpare()) {
        catchUp(*spare);
        std::swap(current_, spare->pixels);
        return;
    }
    if (spares_.size() == maxSpares)
        spares_.erase(spares_.begin());
    Spare handedOver{std::exchange(current_, std::make_shared<Buffer>(*current_)), {}};
    handedOver.stale.reset(height_);
    spares_.push_back(std::move(handedOver));
}

// The one that needs the least copying.
Bitmap::Spare* Bitmap::freeSpare()
{
    Spare* best = nullptr;
    for (Spare& spare : spares_) {
        if (!heldElsewhere(spare.pixels) && (!best || spare.stale.rowCount() < best->stale.rowCount()))
            best = &spare;
    }
    return best;
}

void Bitmap::catchUp(Spare& spare)
{
    spare.stale.forEach([this, &spare](const RowSpan& s) {
        std::memcpy(spare.pixels->data() + offset(s.y) + s.begin, current_->data() + offset(s.y) + s.begin,
                    static_cast<std::size_t>(s.end - s.begin) * sizeof(Pixel));
    });
    spare.stale.clear();
}

} // namespace stukniecia
