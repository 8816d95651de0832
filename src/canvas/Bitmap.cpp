#include "Bitmap.h"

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
    history_.clear();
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
        changes->since = history_.back().serial;
        changes->areas = std::move(pending_);
    }
    pending_.clear();
    pendingKnown_ = true;
    history_.push_back({serial, changes});
    if (history_.size() > maxSpares + 1)
        history_.pop_front();
    handedOver_ = true;
    return Snapshot(PixelBufferPool::handOver(pool_, *current_, serial), width_, height_, serial, std::move(changes));
}

// The first write after a hand-over. When its holders have let go already,
// the bitmap draws on in place; otherwise it moves to the free buffer that
// needs the least catching up, or failing that to a copy.
void Bitmap::makePrivate()
{
    handedOver_ = false;
    if (!pool_->held(*current_))
        return;

    std::vector<Buffer*> free = pool_->freeBuffers(current_);
    Buffer* best = nullptr;
    std::ptrdiff_t bestSince = -1;
    for (Buffer* buffer : free) {
        const std::ptrdiff_t since = handOversSince(buffer->serial);
        if (!best || (since >= 0 && (bestSince < 0 || since < bestSince))) {
            best = buffer;
            bestSince = since;
        }
    }
    // Spares beyond what a short queue needs, the oldest first.
    std::sort(free.begin(), free.end(), [](const Buffer* a, const Buffer* b) { return a->serial < b->serial; });
    for (std::size_t i = 0; i + maxSpares < free.size(); ++i)
        if (free[i] != best)
            pool_->discard(*free[i]);

    if (!best) {
        current_ = &pool_->add(current_->pixels);
        return;
    }
    catchUp(*best, bestSince);
    current_ = best;
}

// How many hand-overs came after the one with that serial; -1 when it is
// not among those remembered.
std::ptrdiff_t Bitmap::handOversSince(std::uint64_t serial) const
{
    const auto it = std::find_if(history_.begin(), history_.end(),
                                 [serial](const HandOver& h) { return h.serial == serial; });
    return it == history_.end() ? -1 : history_.end() - it - 1;
}

// Brings a buffer holding an earlier picture to the current one: the areas
// of every hand-over since, or the whole picture when those are not known.
void Bitmap::catchUp(Buffer& buffer, std::ptrdiff_t since)
{
    if (since < 0) {
        std::copy(current_->pixels.begin(), current_->pixels.end(), buffer.pixels.begin());
        return;
    }
    for (auto it = history_.end() - since; it != history_.end(); ++it) {
        for (const ChangedArea& area : it->changes->areas)
            area.forEachSpan([&](const RowSpan& s) {
                std::memcpy(buffer.pixels.data() + offset(s.y) + s.begin, current_->pixels.data() + offset(s.y) + s.begin,
                            static_cast<std::size_t>(s.end - s.begin) * sizeof(Pixel));
            });
    }
}

} // namespace stukniecia
