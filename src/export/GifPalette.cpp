#include "export/GifPalette.h"

#include "canvas/PictureTrail.h"
#include "render/RunDrawing.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace stukniecia {

namespace {

constexpr Pixel opaque = 0xFF000000u;

// The colours of a run's pictures, and which of them each picture changed
// pixels to: a frame keeps the run's palette only when it has all of those.
class RunColours {
public:
    explicit RunColours(const Snapshot& first)
        : width_(first.width()), shown_(first.bits(), first.bits() + static_cast<std::ptrdiff_t>(first.width()) *
                                                                        first.height())
    {
        for (Pixel& p : shown_) {
            p |= opaque;
            if (p != last_) {
                idOf(p);
                last_ = p;
            }
        }
        firstCount_ = colours_.size();
    }

    // What `picture` changed in `span` since the pictures before.
    void look(const Snapshot& picture, const RowSpan& span)
    {
        const Pixel* row = picture.row(span.y);
        Pixel* shown = shown_.data() + static_cast<std::ptrdiff_t>(span.y) * width_;
        for (int x = span.begin; x < span.end; ++x) {
            const Pixel p = row[x] | opaque;
            if (p == shown[x])
                continue;
            shown[x] = p;
            const int id = idOf(p);
            if (id >= 0 && stamp_[static_cast<std::size_t>(id)] != pictures_.size()) {
                stamp_[static_cast<std::size_t>(id)] = pictures_.size();
                current_.push_back(id);
            }
        }
    }

    void endPicture()
    {
        pictures_.push_back(std::move(current_));
        current_.clear();
    }

    std::size_t count() const { return colours_.size(); }

    // The first picture's colours, as they turned up.
    std::vector<Pixel> first() const { return {colours_.begin(), colours_.begin() + firstCount_}; }

    // The other colours, the most valuable first: with `room` entries for
    // the first picture's colours and these, the set that lets the most
    // pictures keep the palette, found by taking out, one at a time, the
    // colour the fewest such pictures need.
    std::vector<Pixel> others(std::size_t room) const
    {
        const std::size_t n = colours_.size();
        std::vector<std::vector<std::size_t>> picturesWith(n);
        for (std::size_t f = 0; f < pictures_.size(); ++f) {
            for (const int id : pictures_[f])
                picturesWith[static_cast<std::size_t>(id)].push_back(f);
        }
        // Of the pictures whose colours are all still in: how many need each.
        std::vector<std::size_t> loss(n);
        for (std::size_t c = 0; c < n; ++c)
            loss[c] = picturesWith[c].size();
        std::vector<std::size_t> outOf(pictures_.size(), 0);
        std::vector<bool> in(n, true);
        std::vector<std::size_t> removed;
        const auto better = [&](std::size_t a, std::size_t b) {
            if (loss[a] != loss[b])
                return loss[a] < loss[b];
            if (picturesWith[a].size() != picturesWith[b].size())
                return picturesWith[a].size() < picturesWith[b].size();
            return colours_[a] < colours_[b];
        };
        for (std::size_t left = n; left > room && left > firstCount_; --left) {
            std::size_t worst = n;
            for (std::size_t c = firstCount_; c < n; ++c) {
                if (in[c] && (worst == n || better(c, worst)))
                    worst = c;
            }
            in[worst] = false;
            removed.push_back(worst);
            for (const std::size_t f : picturesWith[worst]) {
                if (outOf[f]++ == 0) {
                    for (const int id : pictures_[f])
                        --loss[static_cast<std::size_t>(id)];
                }
            }
        }
        std::vector<std::size_t> kept;
        for (std::size_t c = firstCount_; c < n; ++c) {
            if (in[c])
                kept.push_back(c);
        }
        std::sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
            if (picturesWith[a].size() != picturesWith[b].size())
                return picturesWith[a].size() > picturesWith[b].size();
            return colours_[a] < colours_[b];
        });
        std::vector<Pixel> ordered;
        for (const std::size_t c : kept)
            ordered.push_back(colours_[c]);
        for (auto c = removed.rbegin(); c != removed.rend(); ++c)
            ordered.push_back(colours_[*c]);
        return ordered;
    }

private:
    int idOf(Pixel p)
    {
        int id = ids_.find(p);
        if (id < 0) {
            id = static_cast<int>(colours_.size());
            if (!ids_.insert(p, id))
                return -1; // more colours than any run has; they get no entry
            colours_.push_back(p);
            stamp_.push_back(std::numeric_limits<std::size_t>::max());
        }
        return id;
    }

    int width_;
    std::vector<Pixel> shown_;
    Pixel last_ = 0;
    ColourMap<4096> ids_;
    std::vector<Pixel> colours_;
    std::size_t firstCount_ = 0;
    std::vector<std::size_t> stamp_; // the picture that last had the colour
    std::vector<int> current_;
    std::vector<std::vector<int>> pictures_;
};

} // namespace

GifPalette::GifPalette(const std::vector<Pixel>& first, const std::vector<Pixel>& others)
{
    // Every colour once, in the order of need.
    std::vector<Pixel> all;
    ColourMap<2048> seen;
    for (const std::vector<Pixel>* list : {&first, &others}) {
        for (const Pixel p : *list) {
            if (seen.find(p) < 0 && seen.insert(p, 0))
                all.push_back(p | opaque);
        }
    }
    const bool fits = all.size() <= static_cast<std::size_t>(size);
    // Two entries stay without colour where the run does not fit.
    const std::size_t coloured = fits ? all.size() : size - 2;
    std::vector<Pixel> chosen(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(coloured));
    std::sort(chosen.begin(), chosen.end());
    // The spare entry first. A frame's own palette has it transparent and
    // its unused entries the same; FFmpeg's encoder, shrinking such a
    // palette, maps an entry that repeats an earlier one to the first entry
    // of the frame's colour table, not to that earlier one.
    const std::size_t firstColoured = fits ? 0 : 1;
    std::copy(chosen.begin(), chosen.end(), entries_.begin() + static_cast<std::ptrdiff_t>(firstColoured));
    for (std::size_t i = 0; i < chosen.size(); ++i)
        index_.insert(chosen[i], static_cast<int>(firstColoured + i));
    // The entries left 0 are transparent: the first of them is the one the
    // encoder marks unchanged pixels with (the last entry where the run
    // does not fit).
    if (!fits) {
        // Opaque, so that the encoder's transparent entry is the only one,
        // and a colour of its own, which no pixel has.
        spare_ = 0;
        Pixel unused = opaque;
        while (std::binary_search(chosen.begin(), chosen.end(), unused))
            ++unused;
        entries_[0] = unused;
    }
    lendingOrder_.resize(coloured);
    std::iota(lendingOrder_.begin(), lendingOrder_.end(), static_cast<std::uint8_t>(firstColoured));
    std::vector<std::size_t> need(size);
    for (std::size_t i = 0; i < coloured; ++i)
        need[static_cast<std::size_t>(index_.find(all[i]))] = i;
    std::sort(lendingOrder_.begin(), lendingOrder_.end(),
              [&need](std::uint8_t a, std::uint8_t b) { return need[a] > need[b]; });
}

GifPalette GifPalette::forRun(std::int32_t guests, std::uint64_t seed, const StartColours& start,
                              const std::atomic<bool>& stop)
{
    // The pass draws the very run the frames show: a run started from
    // another run's outline and background has those colours in every frame.
    RunDrawing drawing(guests, seed, start);
    std::vector<Pixel> first{toPixel(clWhite), toPixel(clBlack)};
    for (const RMan& man : drawing.scene().mans)
        first.push_back(toPixel(static_cast<TColor>(man.color)));
    RunColours colours(drawing.picture());
    PictureTrail trail;
    trail.follow(drawing.picture());
    // The pass takes about as long as drawing the run does, seconds for a
    // large one, before the first frame: a stop must not wait for it.
    for (bool final = false; !final && !stop.load();) {
        final = drawing.drawTick();
        const Snapshot& picture = drawing.picture();
        trail.follow(picture, [&](const RowSpan& span) { colours.look(picture, span); });
        colours.endPicture();
    }
    for (const Pixel p : colours.first())
        first.push_back(p);
    // Where the run does not fit, two entries stay without colour.
    const std::size_t room = colours.count() <= static_cast<std::size_t>(size) ? colours.count() : size - 2;
    return GifPalette(first, colours.others(room));
}

} // namespace stukniecia
