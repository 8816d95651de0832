/*
 * Converts the changed spans of a picture into the caller's luma and chroma planes with integer
 * arithmetic. convert() lets trail_ choose the spans, and convertSpan() writes each one using
 * coefficients computed at compile time. The trail remembers a picture and not the planes, so
 * calls that follow one another must pass planes with the same contents.
 */
#include "export/Yuv420Converter.h"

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
    // The cast truncates towards zero, so negatives are rounded by magnitude: uR is -6595.79
    // before rounding and becomes -6596, where adding 0.5 directly would give -6595.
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

std::uint8_t luma(const Rgb& c)
{
    // The 1 << 15 is half a unit, so the shift rounds to nearest. Black gives 16 and white 235.
    return static_cast<std::uint8_t>((yR * c.r + yG * c.g + yB * c.b + (16 << 16) + (1 << 15)) >> 16);
}

std::uint8_t chroma(int cR, int cG, int cB, const Rgb& c)
{
    // The 128 offset keeps the sum positive before the shift: for u, full blue gives 240 and full
    // yellow 16.
    return static_cast<std::uint8_t>((cR * c.r + cG * c.g + cB * c.b + (128 << 16) + (1 << 15)) >> 16);
}

} // namespace

void Yuv420Converter::convert(const Snapshot& picture, const YuvPlanes& planes)
{
    // The planes' heights can't be checked here: luma needs twice the picture's rows, chroma the
    // same number.
    assert(!picture.isNull() && planes.y && planes.u && planes.v);
    assert(planes.yStride >= scale * picture.width() && planes.uStride >= picture.width() &&
           planes.vStride >= picture.width());
    trail_.follow(picture, [&](const RowSpan& span) { convertSpan(picture, planes, span); });
}

// The span's pixels into both luma rows they make and their chroma row.
static_assert(Yuv420Converter::scale == 2, "a pixel's two luma samples a row, its two rows");
void Yuv420Converter::convertSpan(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const
{
    if (span.begin >= span.end)
        return;
    const Pixel* row = picture.row(span.y);
    // A span at y = 3 over x 10..11 fills columns 20..23 of luma rows 6 and 7, and columns 10..11
    // of chroma row 3.
    std::uint8_t* top = planes.y + static_cast<std::ptrdiff_t>(scale * span.y) * planes.yStride;
    std::uint8_t* uRow = planes.u + static_cast<std::ptrdiff_t>(span.y) * planes.uStride;
    std::uint8_t* vRow = planes.v + static_cast<std::ptrdiff_t>(span.y) * planes.vStride;
    for (int x = span.begin; x < span.end; ++x) {
        const Rgb c = rgbOf(row[x]);
        top[scale * x] = top[scale * x + 1] = luma(c);
        uRow[x] = chroma(uR, uG, uB, c);
        vRow[x] = chroma(vR, vG, vB, c);
    }
    // The second luma row equals the first, so it is copied and not computed again.
    std::copy(top + scale * span.begin, top + scale * span.end, top + planes.yStride + scale * span.begin);
}

} // namespace stukniecia
