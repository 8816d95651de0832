#include "canvas/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace stukniecia {

namespace {

// More areas than this between two hand-overs (a start's circles) are
// recorded as the one box around them.
constexpr std::size_t maxPendingAreas = 64;

Rect unite(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

Bitmap::Bitmap() : current_(&pool_->add({})) {}

// Snapshots may outlive the bitmap; their storage goes when they let go.
Bitmap::~Bitmap()
{
    pool_->retireAll();
}

void Bitmap::setSize(int width, int height, Pixel fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;

    std::vector<Pixel> resized(static_cast<std::size_t>(width) * height, fill);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(row(y), keepWidth, resized.data() + static_cast<std::size_t>(y) * width);

    // No picture of the old size can be caught up to this one.
    pool_->retireAll();
    current_ = &pool_->add(std::move(resized));
    handedOver_ = false;
    width_ = width;
    height_ = height;
    ++writeCount_;
    pending_.clear();
    pendingKnown_ = false;
    lastChanges_.reset();
}

Bitmap::Write Bitmap::write(const ChangedArea& area)
{
    assert((area.empty() || contains(Rect{0, 0, width_, height_}, area.bounds)) && "a write stays inside the bitmap");
    if (handedOver_)
        makePrivate();
    ++writeCount_;
    record(area);
    return Write(current_->pixels.data(), width_, area.bounds);
}

void Bitmap::record(const ChangedArea& area)
{
    if (!pendingKnown_ || area.empty())
        return;
    for (const ChangedArea& known : pending_)
        if (known.shape == ChangedArea::Shape::box && contains(known.bounds, area.bounds))
            return;
    if (pending_.size() < maxPendingAreas) {
        pending_.push_back(area);
        return;
    }
    Rect around = area.bounds;
    for (const ChangedArea& known : pending_)
        around = unite(around, known.bounds);
    pending_.assign(1, ChangedArea::box(around));
}

Snapshot Bitmap::snapshot()
{
    static std::atomic<std::uint64_t> handOvers = 0;
    const std::uint64_t serial = ++handOvers;
    std::shared_ptr<SnapshotChanges> changes;
    if (pendingKnown_) {
        changes = std::make_shared<SnapshotChanges>();
        changes->since = lastSerial_;
        changes->areas = std::move(pending_);
    }
    pending_.clear();
    pendingKnown_ = true;
    lastSerial_ = serial;
    lastChanges_ = changes;
    handedOver_ = true;
    return Snapshot(PixelBufferPool::handOver(pool_, *current_, serial), width_, height_, serial, std::move(changes));
}

// The first write after a hand-over. When its holders have let go already,
// the bitmap draws on in place; otherwise it moves to the buffer let go
// last, or failing that to a copy.
void Bitmap::makePrivate()
{
    handedOver_ = false;
    if (!pool_->held(*current_))
        return;
    Buffer* spare = pool_->reuse(current_);
    if (!spare) {
        current_ = &pool_->add(current_->pixels);
        return;
    }
    catchUp(*spare);
    current_ = spare;
}

// Brings a buffer let go to the current picture: the last hand-over's areas
// when it holds the picture that one follows, else the whole picture.
void Bitmap::catchUp(Buffer& buffer) const
{
    if (!lastChanges_ || buffer.serial != lastChanges_->since) {
        std::copy(current_->pixels.begin(), current_->pixels.end(), buffer.pixels.begin());
        return;
    }
    for (const ChangedArea& area : lastChanges_->areas)
        area.forEachSpan([&](const RowSpan& s) {
            std::memcpy(buffer.pixels.data() + offset(s.y) + s.begin, current_->pixels.data() + offset(s.y) + s.begin,
                        static_cast<std::size_t>(s.end - s.begin) * sizeof(Pixel));
        });
}

} // namespace stukniecia
