#include "Yuv420Converter.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

namespace {

// BT.709: Y = Kr·R + Kg·G + Kb·B with Kg = 1 - Kr - Kb, then scaled into
// 16..235 and the colour differences into 16..240 around 128. Fixed point
// with 16 fraction bits.
constexpr double kr = 0.2126;
constexpr double kb = 0.0722;
constexpr double lumaScale = 219.0 / 255.0;
constexpr double chromaScale = 224.0 / 255.0;

constexpr int fixed(double v)
{
    return v >= 0 ? static_cast<int>(v * 65536 + 0.5) : -static_cast<int>(-v * 65536 + 0.5);
}

constexpr int yR = fixed(lumaScale * kr);
constexpr int yB = fixed(lumaScale * kb);
constexpr int yG = fixed(lumaScale) - yR - yB; // so that white is exactly 235
constexpr int uR = fixed(-chromaScale * kr / (2 * (1 - kb)));
constexpr int uB = fixed(chromaScale / 2);
constexpr int uG = -uR - uB; // greys have no colour difference at all
constexpr int vR = fixed(chromaScale / 2);
constexpr int vB = fixed(-chromaScale * kb / (2 * (1 - kr)));
constexpr int vG = -vR - vB;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb rgbOf(Pixel p)
{
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

std::uint8_t luma(Pixel p)
{
    const Rgb c = rgbOf(p);
    return static_cast<std::uint8_t>((yR * c.r + yG * c.g + yB * c.b + (16 << 16) + (1 << 15)) >> 16);
}

// From sums of four pixels: two more fraction bits.
std::uint8_t chroma(int cR, int cG, int cB, const Rgb& sum)
{
    return static_cast<std::uint8_t>((cR * sum.r + cG * sum.g + cB * sum.b + (128 << 18) + (1 << 17)) >> 18);
}

} // namespace

void Yuv420Converter::convert(const Snapshot& picture, const YuvPlanes& planes)
{
    assert(!picture.isNull() && planes.y && planes.u && planes.v);
    assert(planes.yStride >= paddedSide(picture.width()) && planes.uStride >= paddedSide(picture.width()) / 2 &&
           planes.vStride >= paddedSide(picture.width()) / 2);
    // Redone whole, each chroma row is worked out from both its rows: a
    // first picture's cost, against the encoder's.
    trail_.follow(picture, [&](const RowSpan& span) { convertSpan(picture, planes, span); });
}

// Luma of the span's own pixels, chroma of every 2×2 block it touches.
void Yuv420Converter::convertSpan(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const
{
    if (span.begin >= span.end)
        return;
    convertLuma(picture, planes, span);
    convertChroma(picture, planes, span);
}

// The padding column and row follow the last real ones.
void Yuv420Converter::convertLuma(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const
{
    const int width = picture.width();
    const int height = picture.height();
    const Pixel* row = picture.row(span.y);
    std::uint8_t* lumaRow = planes.y + static_cast<std::ptrdiff_t>(span.y) * planes.yStride;
    for (int x = span.begin; x < span.end; ++x)
        lumaRow[x] = luma(row[x]);
    const bool reachesRight = span.end == width;
    if (reachesRight && (width & 1))
        lumaRow[width] = lumaRow[width - 1];
    if (span.y == height - 1 && (height & 1)) {
        const int end = reachesRight ? paddedSide(width) : span.end;
        std::copy(lumaRow + span.begin, lumaRow + end, lumaRow + planes.yStride + span.begin);
    }
}

void Yuv420Converter::convertChroma(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const
{
    const int width = picture.width();
    const int height = picture.height();
    const int cy = span.y / 2;
    const Pixel* top = picture.row(2 * cy);
    const Pixel* bottom = picture.row(std::min(2 * cy + 1, height - 1));
    std::uint8_t* uRow = planes.u + static_cast<std::ptrdiff_t>(cy) * planes.uStride;
    std::uint8_t* vRow = planes.v + static_cast<std::ptrdiff_t>(cy) * planes.vStride;
    for (int cx = span.begin / 2; cx <= (span.end - 1) / 2; ++cx) {
        const int left = 2 * cx;
        const int right = std::min(left + 1, width - 1);
        Rgb sum;
        for (const Pixel p : {top[left], top[right], bottom[left], bottom[right]}) {
            const Rgb c = rgbOf(p);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
        uRow[cx] = chroma(uR, uG, uB, sum);
        vRow[cx] = chroma(vR, vG, vB, sum);
    }
}

} // namespace stukniecia
