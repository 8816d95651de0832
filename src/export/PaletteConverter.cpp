/*
 * Turns a run's pictures into palette indices, redoing only what changed. Each call first asks the
 * trail where the picture may differ from the one before, then picks a path: the first picture is
 * written whole, an unchanged one leaves the indices alone, and others are written with the run's
 * palette or one of their own. What ties the calls together is shown_, the colours on display, and
 * the caller's index buffer, which carries the last frame's indices into the next. The scan that
 * picks the palette also collects the colours that writing a separate palette relies on.
 */
#include "export/PaletteConverter.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace stukniecia {

namespace {

constexpr Pixel opaque = 0xFF000000u;
constexpr std::size_t paletteBytes = sizeof(std::uint32_t) * GifPalette::size;

int channel(Pixel p, int shift)
{
    return static_cast<int>((p >> shift) & 0xFF);
}

int distance(Pixel a, Pixel b)
{
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int d = channel(a, shift) - channel(b, shift);
        sum += d * d;
    }
    return sum;
}

// For a colour no entry can be had for: the nearest opaque entry but `skip`.
std::uint8_t nearest(const std::uint32_t* palette, Pixel colour, int skip)
{
    // Entries that are not opaque are passed over, and a tie keeps the lower index. With no opaque
    // entry at all the result is 0.
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < GifPalette::size; ++i) {
        if (i == skip || (palette[i] & opaque) != opaque)
            continue;
        const int d = distance(palette[i], colour);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::uint8_t>(std::max(best, 0));
}

} // namespace

bool PaletteConverter::convert(const Snapshot& picture, std::uint8_t* indices, int stride, std::uint32_t* palette)
{
    assert(indices && palette && stride >= picture.width());
    const PictureTrail::Step step = trail_.follow(picture);
    if (shown_.empty()) {
        first(picture, indices, stride, palette);
        return false;
    }
    assert(picture.width() == width_ && picture.height() == height_ && "one size for the run");
    // The indices stay as they are, even those that refer to the previous frame's own palette: the
    // encoder compares indices, finds them equal and keeps what is shown.
    if (step == PictureTrail::Step::same) {
        std::memcpy(palette, run_.entries().data(), paletteBytes);
        return false;
    }
    // This has to run before either writer: it compares with the previous frame's indices, which
    // they overwrite, and fills needed_ and missing_ for writeWithOwnPalette.
    if (!needsOwnPalette(picture, step, indices, stride)) {
        writeWithRunPalette(picture, step, indices, stride, palette);
        return false;
    }
    writeWithOwnPalette(picture, step, indices, stride, palette);
    return true;
}

// `f(x, y, colour, shown)` for each pixel that differs from what is shown:
// of the changed spans, or of the whole picture. Spans may overlap; once
// `shown` is updated a pixel is not handed over again.
template <class F>
void PaletteConverter::forEachChange(const Snapshot& picture, PictureTrail::Step step, F&& f)
{
    PictureTrail::forEachSpanToRedo(picture, step, [&](const RowSpan& s) {
        const Pixel* row = picture.row(s.y);
        Pixel* shown = shown_.data() + static_cast<std::ptrdiff_t>(s.y) * width_;
        for (int x = s.begin; x < s.end; ++x) {
            // Alpha is left out of the comparison, so a pixel whose top byte alone differs does
            // not count as changed.
            if (((row[x] ^ shown[x]) & ~opaque) != 0)
                f(x, s.y, row[x] | opaque, shown[x]);
        }
    });
}

void PaletteConverter::first(const Snapshot& picture, std::uint8_t* indices, int stride, std::uint32_t* palette)
{
    width_ = picture.width();
    height_ = picture.height();
    shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
    const auto& entries = run_.entries();
    std::memcpy(palette, entries.data(), paletteBytes);
    Pixel last = 0;
    std::uint8_t lastIndex = 0;
    bool looked = false;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = picture.row(y);
        std::uint8_t* out = indices + static_cast<std::ptrdiff_t>(y) * stride;
        Pixel* shown = shown_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            const Pixel colour = row[x] | opaque;
            // Neighbouring pixels often share a colour, so a lookup is made only where the colour
            // turns.
            if (!looked || colour != last) {
                const int i = run_.find(colour);
                lastIndex = i >= 0 ? static_cast<std::uint8_t>(i) : nearest(palette, colour, run_.spare());
                last = colour;
                looked = true;
            }
            out[x] = lastIndex;
            shown[x] = entries[lastIndex];
        }
    }
}

// Where the run fits, every frame's indices are the run's entries of what
// is shown, so a changed pixel's index always differs from the one before.
bool PaletteConverter::needsOwnPalette(const Snapshot& picture, PictureTrail::Step step, const std::uint8_t* indices,
                                       int stride)
{
    if (run_.holdsRun())
        return false;
    needed_.fill(false);
    missing_.clear();
    missingEntry_.clear();
    if (missingIndex_.size() != 0)
        missingIndex_.clear();
    // The scan goes on after the answer is known, because needed_ must be complete before entries
    // are lent; one left out could be overwritten with another colour.
    bool own = false;
    forEachChange(picture, step, [&](int x, int y, Pixel colour, Pixel&) {
        const int i = run_.find(colour);
        if (i < 0) {
            own = true;
            if (missingIndex_.insert(colour, static_cast<int>(missing_.size())))
                missing_.push_back(colour);
            return;
        }
        needed_[static_cast<std::size_t>(i)] = true;
        // Changed, but the encoder would find the index it compares with the same.
        if (indices[static_cast<std::ptrdiff_t>(y) * stride + x] == i)
            own = true;
    });
    return own;
}

void PaletteConverter::writeWithRunPalette(const Snapshot& picture, PictureTrail::Step step, std::uint8_t* indices, int stride,
                                           std::uint32_t* palette)
{
    const auto& entries = run_.entries();
    std::memcpy(palette, entries.data(), paletteBytes);
    forEachChange(picture, step, [&](int x, int y, Pixel colour, Pixel& shown) {
        const int found = run_.find(colour);
        // Where the run fits, needsOwnPalette answers without looking at the colours, so one the
        // palette lacks can still arrive here and gets the nearest.
        const std::uint8_t i = found >= 0 ? static_cast<std::uint8_t>(found) : nearest(palette, colour, run_.spare());
        indices[static_cast<std::ptrdiff_t>(y) * stride + x] = i;
        shown = entries[i];
    });
}

void PaletteConverter::writeWithOwnPalette(const Snapshot& picture, PictureTrail::Step step, std::uint8_t* indices, int stride,
                                           std::uint32_t* palette)
{
    const auto& entries = run_.entries();
    std::fill(palette, palette + GifPalette::size, 0u);
    for (std::size_t i = 0; i < needed_.size(); ++i) {
        if (needed_[i])
            palette[i] = entries[i];
    }
    // Lends entries from the least needed on, skipping those this frame uses. With the order 9, 4,
    // 7, entry 4 needed and two colours missing, the colours go into 9 and 7. The spare entry is
    // not in the order, so it stays transparent.
    const std::vector<std::uint8_t>& order = run_.lendingOrder();
    auto lend = order.begin();
    for (const Pixel colour : missing_) {
        while (lend != order.end() && needed_[*lend])
            ++lend;
        if (lend == order.end())
            break;
        palette[*lend] = colour;
        missingEntry_.push_back(*lend++);
    }
    // Colours left without an entry share the nearest one. This waits until the lending is over so
    // that lent colours can be chosen too, and it keeps missingEntry_ parallel to missing_.
    while (missingEntry_.size() < missing_.size())
        missingEntry_.push_back(nearest(palette, missing_[missingEntry_.size()], -1));

    // Only a run that does not fit gets this far, so spare() is a real entry and not -1. The fill
    // must precede the changes, which are written over it; bytes between the width and the stride
    // are left alone.
    const auto spare = static_cast<std::uint8_t>(run_.spare());
    for (int y = 0; y < height_; ++y)
        std::memset(indices + static_cast<std::ptrdiff_t>(y) * stride, spare, static_cast<std::size_t>(width_));
    forEachChange(picture, step, [&](int x, int y, Pixel colour, Pixel& shown) {
        // A colour found in the run's palette can use the same index here, since the scan marked
        // its entry as needed and it was copied into this palette.
        int i = run_.find(colour);
        if (i < 0) {
            const int m = missingIndex_.find(colour);
            i = m >= 0 ? missingEntry_[static_cast<std::size_t>(m)] : nearest(palette, colour, -1);
        }
        indices[static_cast<std::ptrdiff_t>(y) * stride + x] = static_cast<std::uint8_t>(i);
        shown = palette[i];
    });
}

} // namespace stukniecia
