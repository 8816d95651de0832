#include "AreaScale.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

namespace {

// One picture pixel's weight along a side: fine enough that a view pixel
// covering ten is within half a level of the exact average, and 255 times
// the whole squared still fits 32 bits.
constexpr int whole = 4096;

} // namespace

AreaScale::AreaScale(QSize picture, QRect target) : PictureScale(picture, target)
{
    assert(target.width() <= picture.width() && target.height() <= picture.height());
    spans(target.width(), picture.width(), columns_, columnWeights_);
    spans(target.height(), picture.height(), rows_, rowWeights_);
}

// View pixel v covers picture [v·ps/vs, (v+1)·ps/vs); measured in 1/vs of a
// picture pixel, [v·ps, (v+1)·ps), of which picture pixel p holds
// [p·vs, (p+1)·vs). Each overlap's share of ps is its weight, rounded, the
// largest taking what rounding left so that the weights make one whole.
void AreaScale::spans(int viewSide, int pictureSide, std::vector<Span>& spans, std::vector<std::uint16_t>& weights)
{
    const std::int64_t vs = viewSide, ps = pictureSide;
    for (std::int64_t v = 0; v < vs; ++v) {
        const std::int64_t begin = v * ps, end = (v + 1) * ps;
        Span span{int(begin / vs), 0, int(weights.size())};
        int sum = 0;
        std::size_t largest = weights.size();
        for (std::int64_t p = span.first; p * vs < end; ++p) {
            const std::int64_t overlap = std::min(end, (p + 1) * vs) - std::max(begin, p * vs);
            const auto weight = std::uint16_t((overlap * whole + ps / 2) / ps);
            if (weights.size() == largest || weight > weights[largest])
                largest = weights.size();
            weights.push_back(weight);
            sum += weight;
            ++span.count;
        }
        weights[largest] = std::uint16_t(weights[largest] + whole - sum);
        spans.push_back(span);
    }
}

// Every view pixel whose area reaches into the rectangle.
QRect AreaScale::viewOf(const QRect& pictureRect) const
{
    const QSize p = picture();
    const QRect t = target();
    const auto first = [](std::int64_t at, std::int64_t ps, std::int64_t vs) { return int(at * vs / ps); };
    const auto end = [](std::int64_t at, std::int64_t ps, std::int64_t vs) { return int((at * vs + ps - 1) / ps); };
    const int left = std::clamp(first(pictureRect.left(), p.width(), t.width()), 0, t.width());
    const int right = std::clamp(end(std::int64_t(pictureRect.right()) + 1, p.width(), t.width()), 0, t.width());
    const int top = std::clamp(first(pictureRect.top(), p.height(), t.height()), 0, t.height());
    const int bottom = std::clamp(end(std::int64_t(pictureRect.bottom()) + 1, p.height(), t.height()), 0, t.height());
    return QRect(t.x() + left, t.y() + top, right - left, bottom - top);
}

void AreaScale::scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const
{
    assert(target().contains(area) && "the area lies inside the target");
    assert(picture.width() == this->picture().width() && picture.height() == this->picture().height());
    const QPoint from = area.topLeft() - target().topLeft();
    for (int y = 0; y < area.height(); ++y) {
        const Span& row = rows_[std::size_t(from.y() + y)];
        Pixel* to = out + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < area.width(); ++x) {
            const Span& column = columns_[std::size_t(from.x() + x)];
            std::uint32_t red = 0, green = 0, blue = 0;
            for (int j = 0; j < row.count; ++j) {
                const Pixel* pixels = picture.row(row.first + j) + column.first;
                const std::uint32_t wy = rowWeights_[std::size_t(row.offset + j)];
                for (int i = 0; i < column.count; ++i) {
                    const std::uint32_t w = wy * columnWeights_[std::size_t(column.offset + i)];
                    const Pixel p = pixels[i];
                    red += ((p >> 16) & 0xFF) * w;
                    green += ((p >> 8) & 0xFF) * w;
                    blue += (p & 0xFF) * w;
                }
            }
            constexpr std::uint32_t half = std::uint32_t(whole) * whole / 2;
            constexpr int shift = 24; // whole · whole
            to[x] = 0xFF000000u | ((red + half) >> shift) << 16 | ((green + half) >> shift) << 8 | ((blue + half) >> shift);
        }
    }
}

} // namespace stukniecia
