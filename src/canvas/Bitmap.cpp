#include "Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace stukniecia {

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
    spare_.reset();
    lastHandOver_ = 0;
    written_.assign(height_, Span{});
    writtenRows_.clear();
}

Pixel* Bitmap::writableSpan(int y, int x0, int x1)
{
    if (current_.use_count() > 1)
        makePrivate();
    if (spare_)
        noteWritten(y, x0, x1);
    return current_->data() + offset(y) + x0;
}

Snapshot Bitmap::snapshot()
{
    static std::atomic<std::uint64_t> handOvers = 0;
    const std::uint64_t serial = ++handOvers;
    std::shared_ptr<SnapshotChanges> changes;
    if (lastHandOver_ != 0 && spare_) {
        changes = std::make_shared<SnapshotChanges>();
        changes->since = lastHandOver_;
        changes->spans.reserve(writtenRows_.size());
        for (int y : writtenRows_)
            changes->spans.push_back({y, written_[y].begin, written_[y].end});
    }
    lastHandOver_ = serial;
    return Snapshot(current_, width_, height_, serial, std::move(changes));
}

void Bitmap::makePrivate()
{
    if (spare_ && spare_.use_count() == 1) {
        catchUpSpare();
        std::swap(current_, spare_);
    } else {
        spare_ = std::exchange(current_, std::make_shared<Buffer>(*current_));
    }
    forgetWritten();
}

void Bitmap::catchUpSpare()
{
    for (int y : writtenRows_) {
        const Span s = written_[y];
        std::memcpy(spare_->data() + offset(y) + s.begin, current_->data() + offset(y) + s.begin,
                    static_cast<std::size_t>(s.end - s.begin) * sizeof(Pixel));
    }
}

void Bitmap::noteWritten(int y, int x0, int x1)
{
    Span& s = written_[y];
    if (s.begin >= s.end) {
        s = {x0, x1};
        writtenRows_.push_back(y);
    } else {
        s.begin = std::min(s.begin, x0);
        s.end = std::max(s.end, x1);
    }
}

void Bitmap::forgetWritten()
{
    for (int y : writtenRows_)
        written_[y] = Span{};
    writtenRows_.clear();
}

} // namespace stukniecia
