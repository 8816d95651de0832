/*
 * Keeps a copy of the picture with red and blue swapped and, for each band of rows, the range of
 * columns changed. update() widens those ranges and takeChanged() empties them, so the changes of
 * several updates between two takes merge into one box per band.
 */
#include "web/CanvasPixels.h"

#include <algorithm>
#include <bit>

namespace stukniecia {

namespace {

static_assert(std::endian::native == std::endian::little, "ImageData bytes are laid out as little-endian words");

} // namespace

void CanvasPixels::update(const Snapshot& picture)
{
    const PictureTrail::Step step = trail_.follow(picture);
    if (step == PictureTrail::Step::same)
        return;
    if (step == PictureTrail::Step::whole) {
        width_ = picture.width();
        height_ = picture.height();
        rgba_.assign(static_cast<std::size_t>(width_) * height_, 0);
        // Rounded up to count a last, partial band: 20 rows make (20 + 7) / 8 = 3 bands.
        bands_.assign(static_cast<std::size_t>((height_ + bandRows - 1) / bandRows), Columns{});
        for (int y = 0; y < height_; ++y) {
            convert(picture, y, 0, width_);
            mark(y, 0, width_);
        }
        return;
    }
    picture.forEachChangedSpan([this, &picture](const RowSpan& span) {
        convert(picture, span.y, span.begin, span.end);
        mark(span.y, span.begin, span.end);
    });
}

const std::vector<Rect>& CanvasPixels::takeChanged()
{
    taken_.clear();
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        Columns& columns = bands_[band];
        if (columns.begin < columns.end) {
            const int top = static_cast<int>(band) * bandRows;
            // Of 20 rows, band 2 starts at 16 and ends at 20, not 24.
            taken_.push_back({columns.begin, top, columns.end, std::min(top + bandRows, height_)});
        }
        columns = {};
    }
    return taken_;
}

void CanvasPixels::convert(const Snapshot& picture, int y, int x0, int x1)
{
    const Pixel* in = picture.row(y) + x0;
    std::uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * width_ + x0;
    // 0xFFRRGGBB to the word whose bytes are red, green, blue, alpha.
    std::transform(in, in + (x1 - x0), out, swapRedAndBlue);
}

void CanvasPixels::mark(int y, int x0, int x1)
{
    if (x0 >= x1)
        return;
    Columns& columns = bands_[static_cast<std::size_t>(y / bandRows)];
    // An empty range is replaced, since merging with its begin of 0 would stretch the box to the
    // left edge. Otherwise 40 to 50 joined with 30 to 45 gives 30 to 50.
    columns = columns.begin < columns.end ? Columns{std::min(columns.begin, x0), std::max(columns.end, x1)}
                                          : Columns{x0, x1};
}

} // namespace stukniecia
