#include "controls/RepaintArea.h"

#include <algorithm>

namespace stukniecia {

void RepaintArea::add(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const Part part{std::max(rect.left(), 0), rect.right() + 1};
    const int first = std::max(rect.top(), 0) / bandHeight;
    const int last = rect.bottom() / bandHeight;
    for (int band = first; band <= last; ++band)
        addToBand(band, part);
}

void RepaintArea::add(const ChangedArea& area)
{
    if (area.empty())
        return;
    const Rect& b = area.bounds;
    if (area.shape == ChangedArea::Shape::box) {
        add(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
        return;
    }
    // The line's own runs, gathered per band. Its rows come in order, so a
    // band's rows are told by comparing, not by dividing each row.
    int band = -1;
    int bandTop = 0;
    Part part;
    const auto flush = [&] {
        if (band >= 0)
            addToBand(band, part);
    };
    area.forEachSpan([&](const RowSpan& run) {
        if (band < 0 || run.y < bandTop || run.y >= bandTop + bandHeight) {
            flush();
            band = run.y / bandHeight;
            bandTop = band * bandHeight;
            part = {run.begin, run.end};
            return;
        }
        part.begin = std::min(part.begin, run.begin);
        part.end = std::max(part.end, run.end);
    });
    flush();
}

// Parts stay sorted and at least a gap apart: the new one swallows every part
// it comes near.
void RepaintArea::addToBand(int band, Part part)
{
    if (band >= int(bands_.size()))
        bands_.resize(std::size_t(band) + 1);
    std::vector<Part>& parts = bands_[std::size_t(band)];
    if (parts.empty())
        touched_.push_back(band);
    auto near = std::find_if(parts.begin(), parts.end(),
                             [&](const Part& p) { return p.end + joinGap > part.begin; });
    auto beyond = near;
    while (beyond != parts.end() && beyond->begin < part.end + joinGap) {
        part.begin = std::min(part.begin, beyond->begin);
        part.end = std::max(part.end, beyond->end);
        ++beyond;
    }
    if (near == beyond) {
        parts.insert(near, part);
        return;
    }
    *near = part;
    parts.erase(near + 1, beyond);
}

void RepaintArea::clear()
{
    for (int band : touched_)
        bands_[std::size_t(band)].clear();
    touched_.clear();
}

QRegion RepaintArea::region() const
{
    std::vector<int> order = touched_;
    std::sort(order.begin(), order.end());
    // Added in this order, every rectangle is appended to the region as it
    // stands, with no merging of shapes.
    QRegion region;
    for (int band : order) {
        for (const Part& part : bands_[std::size_t(band)])
            region += QRect(part.begin, band * bandHeight, part.end - part.begin, bandHeight);
    }
    return region;
}

} // namespace stukniecia
