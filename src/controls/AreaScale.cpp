#include "AreaScale.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

namespace {

// One picture pixel's weight along a side: fine enough that a view pixel
// covering ten is within half a level of the exact average, and 255 times
// the whole squared still fits 32 bits.
constexpr int whole = 4096;
constexpr std::uint32_t half = std::uint32_t(whole) * whole / 2;
constexpr std::uint64_t halves = std::uint64_t(half) << 32 | half;

// Red 32 bits above blue: each weighed sum of either over a view pixel is at
// most 255 · whole², below 2^32, so neither reaches into the other.
std::uint64_t redBlue(Pixel p)
{
    return std::uint64_t(p & 0xFF0000u) << 16 | (p & 0xFFu);
}

std::uint32_t green(Pixel p)
{
    return (p >> 8) & 0xFFu;
}

// The sums over a view pixel's area, halved and rounded, as its pixel.
Pixel pixelOf(std::uint64_t redBlueSum, std::uint32_t greenSum)
{
    return 0xFF000000u | Pixel(redBlueSum >> 56) << 16 | (greenSum >> 24) << 8 | Pixel(redBlueSum >> 24 & 0xFF);
}

// The first pass for one picture row: each view column's first `Taps`
// (`taps` when 0) picture pixels there, by their column weights.
template <int Taps>
void weighColumns(const Pixel* row, const int* first, const std::uint16_t* weights, int most, int taps, int count,
                  std::uint64_t* redBlueSums, std::uint32_t* greenSums)
{
    const int n = Taps > 0 ? Taps : taps;
    for (int x = 0; x < count; ++x) {
        const Pixel* pixels = row + first[x];
        const std::uint16_t* w = weights + std::size_t(x) * std::size_t(most);
        std::uint64_t rb = 0;
        std::uint32_t g = 0;
        for (int i = 0; i < n; ++i) {
            rb += redBlue(pixels[i]) * w[i];
            g += green(pixels[i]) * w[i];
        }
        redBlueSums[x] = rb;
        greenSums[x] = g;
    }
}

// The second pass for one view row: the first pass's sums of its `Rows`
// (`rows` when 0) picture rows, by their row weights.
template <int Rows>
void weighRows(const std::uint64_t* const* redBlueSums, const std::uint32_t* const* greenSums,
               const std::uint16_t* weights, int rows, int count, Pixel* out)
{
    const int n = Rows > 0 ? Rows : rows;
    for (int x = 0; x < count; ++x) {
        std::uint64_t rb = halves;
        std::uint32_t g = half;
        for (int j = 0; j < n; ++j) {
            rb += redBlueSums[j][x] * weights[j];
            g += greenSums[j][x] * weights[j];
        }
        out[x] = pixelOf(rb, g);
    }
}

} // namespace

AreaScale::AreaScale(QSize picture, QRect target)
    : PictureScale(picture, target), columns_(tapsOf(target.width(), picture.width())),
      rows_(tapsOf(target.height(), picture.height()))
{
    assert(target.width() <= picture.width() && target.height() <= picture.height());
}

// View pixel v covers picture [v·ps/vs, (v+1)·ps/vs); measured in 1/vs of a
// picture pixel, [v·ps, (v+1)·ps), of which picture pixel p holds
// [p·vs, (p+1)·vs). Each overlap's share of ps is its weight, rounded, the
// largest taking what rounding left so that the weights make one whole.
AreaScale::Taps AreaScale::tapsOf(int viewSide, int pictureSide)
{
    const std::int64_t vs = viewSide, ps = pictureSide;
    Taps taps;
    taps.taps = pictureSide;
    for (std::int64_t v = 0; v < vs; ++v) {
        taps.first.push_back(int(v * ps / vs));
        taps.count.push_back(int(((v + 1) * ps + vs - 1) / vs) - taps.first.back());
        taps.taps = std::min(taps.taps, taps.count.back());
        taps.most = std::max(taps.most, taps.count.back());
    }
    taps.weights.assign(std::size_t(vs) * std::size_t(taps.most), 0);
    for (std::int64_t v = 0; v < vs; ++v) {
        const std::int64_t begin = v * ps, end = (v + 1) * ps;
        const int first = taps.first[std::size_t(v)];
        std::uint16_t* weights = taps.weights.data() + std::size_t(v) * std::size_t(taps.most);
        int sum = 0;
        int largest = 0;
        for (int i = 0; i < taps.count[std::size_t(v)]; ++i) {
            const std::int64_t p = first + i;
            const std::int64_t overlap = std::min(end, (p + 1) * vs) - std::max(begin, p * vs);
            weights[i] = std::uint16_t((overlap * whole + ps / 2) / ps);
            if (weights[i] > weights[largest])
                largest = i;
            sum += weights[i];
        }
        weights[largest] = std::uint16_t(weights[largest] + whole - sum);
        taps.extrasFrom.push_back(int(taps.extras.size()));
        for (int i = taps.taps; i < taps.count[std::size_t(v)]; ++i)
            taps.extras.push_back({int(v), first + i, weights[i]});
    }
    taps.extrasFrom.push_back(int(taps.extras.size()));
    return taps;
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

// Picture row `row` weighed along for view columns [from, from + count),
// into its slot.
void AreaScale::weighRow(const Pixel* row, int slot, int from, int count) const
{
    const int most = columns_.most;
    const int* first = columns_.first.data() + from;
    const std::uint16_t* weights = columns_.weights.data() + std::size_t(from) * std::size_t(most);
    std::uint64_t* rb = redBlueSums_.data() + std::size_t(slot) * std::size_t(count);
    std::uint32_t* g = greenSums_.data() + std::size_t(slot) * std::size_t(count);
    const int taps = columns_.taps;
    switch (taps) {
    case 1: weighColumns<1>(row, first, weights, most, taps, count, rb, g); break;
    case 2: weighColumns<2>(row, first, weights, most, taps, count, rb, g); break;
    case 3: weighColumns<3>(row, first, weights, most, taps, count, rb, g); break;
    default: weighColumns<0>(row, first, weights, most, taps, count, rb, g); break;
    }
    const Extra* extra = columns_.extras.data() + columns_.extrasFrom[std::size_t(from)];
    const Extra* end = columns_.extras.data() + columns_.extrasFrom[std::size_t(from + count)];
    for (; extra != end; ++extra) {
        const std::size_t x = std::size_t(extra->view - from);
        rb[x] += redBlue(row[extra->picture]) * extra->weight;
        g[x] += green(row[extra->picture]) * extra->weight;
    }
}

void AreaScale::scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const
{
    assert(target().contains(area) && "the area lies inside the target");
    assert(picture.width() == this->picture().width() && picture.height() == this->picture().height());
    const QPoint from = area.topLeft() - target().topLeft();
    const int width = area.width();
    const int kept = rows_.most;
    const std::size_t sums = std::size_t(width) * std::size_t(kept);
    if (redBlueSums_.size() < sums) {
        redBlueSums_.resize(sums);
        greenSums_.resize(sums);
    }
    held_.assign(std::size_t(kept), -1);
    redBlueRows_.resize(std::size_t(kept));
    greenRows_.resize(std::size_t(kept));
    for (int y = 0; y < area.height(); ++y) {
        const std::size_t row = std::size_t(from.y() + y);
        const int top = rows_.first[row];
        const int n = rows_.count[row];
        for (int j = 0; j < n; ++j) {
            const int slot = (top + j) % kept;
            if (held_[std::size_t(slot)] != top + j) {
                weighRow(picture.row(top + j), slot, from.x(), width);
                held_[std::size_t(slot)] = top + j;
            }
            redBlueRows_[std::size_t(j)] = redBlueSums_.data() + std::size_t(slot) * std::size_t(width);
            greenRows_[std::size_t(j)] = greenSums_.data() + std::size_t(slot) * std::size_t(width);
        }
        const std::uint16_t* weights = rows_.weights.data() + row * std::size_t(kept);
        Pixel* to = out + std::size_t(y) * std::size_t(stride);
        const auto rb = redBlueRows_.data();
        const auto g = greenRows_.data();
        switch (n) {
        case 1: weighRows<1>(rb, g, weights, n, width, to); break;
        case 2: weighRows<2>(rb, g, weights, n, width, to); break;
        case 3: weighRows<3>(rb, g, weights, n, width, to); break;
        default: weighRows<0>(rb, g, weights, n, width, to); break;
        }
    }
}

// The two passes pixel by pixel, the first one's sums never stored.
void AreaScale::averageRun(const Snapshot& picture, int row, int from, int count, Pixel* out) const
{
    assert(row >= 0 && row < target().height() && from >= 0 && count >= 0 && from + count <= target().width());
    assert(picture.width() == this->picture().width() && picture.height() == this->picture().height());
    const int rows = rows_.count[std::size_t(row)];
    const std::uint16_t* rowWeights = rows_.weights.data() + std::size_t(row) * std::size_t(rows_.most);
    pictureRows_.resize(std::size_t(rows_.most));
    for (int j = 0; j < rows; ++j)
        pictureRows_[std::size_t(j)] = picture.row(rows_.first[std::size_t(row)] + j);
    const int most = columns_.most;
    for (int x = from; x < from + count; ++x) {
        const int first = columns_.first[std::size_t(x)];
        const int columns = columns_.count[std::size_t(x)];
        const std::uint16_t* weights = columns_.weights.data() + std::size_t(x) * std::size_t(most);
        std::uint64_t rb = halves;
        std::uint32_t g = half;
        for (int j = 0; j < rows; ++j) {
            const Pixel* pixels = pictureRows_[std::size_t(j)] + first;
            std::uint64_t rowRb = 0;
            std::uint32_t rowG = 0;
            for (int i = 0; i < columns; ++i) {
                rowRb += redBlue(pixels[i]) * weights[i];
                rowG += green(pixels[i]) * weights[i];
            }
            rb += rowRb * rowWeights[j];
            g += rowG * rowWeights[j];
        }
        out[x - from] = pixelOf(rb, g);
    }
}

} // namespace stukniecia
