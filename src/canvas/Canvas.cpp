#include "Canvas.h"

#include "EllipseRows.h"
#include "LineRuns.h"
#include "Utf8.h"

#include <algorithm>

namespace stukniecia {

namespace {

// The part of a box that lies on a width × height raster.
Rect clipBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width, int height)
{
    return {static_cast<int>(std::clamp<std::int64_t>(left, 0, width)),
            static_cast<int>(std::clamp<std::int64_t>(top, 0, height)),
            static_cast<int>(std::clamp<std::int64_t>(right, 0, width)),
            static_cast<int>(std::clamp<std::int64_t>(bottom, 0, height))};
}

std::uint32_t mix(std::uint32_t under, std::uint32_t ink, std::uint32_t coverage, int shift)
{
    const std::uint32_t a = (under >> shift) & 0xFFu;
    const std::uint32_t b = (ink >> shift) & 0xFFu;
    return ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
}

Pixel blend(Pixel under, Pixel ink, std::uint8_t coverage)
{
    if (coverage == 0)
        return under;
    if (coverage == 255)
        return ink;
    return 0xFF000000u | mix(under, ink, coverage, 16) | mix(under, ink, coverage, 8) | mix(under, ink, coverage, 0);
}

} // namespace

void Canvas::setBitmapSize(int width, int height)
{
    bitmap_.setSize(width, height, brush_.pixel());
}

// Pixel rule: (x, y) with left <= x < right and top <= y < bottom takes the brush colour.
void Canvas::FillRect(const Rect& rect)
{
    const Rect clip = clipBox(rect.left, rect.top, rect.right, rect.bottom, bitmap_.width(), bitmap_.height());
    for (int y = clip.top; y < clip.bottom; ++y)
        fillSpan(y, clip.left, clip.right, brush_.pixel());
}

// Pixel rule: a pixel is inside when its centre lies inside or on the ellipse
// inscribed in the box (x1, y1)-(x2, y2), right and bottom edges excluded;
// inside pixels with a 4-neighbour outside take the pen colour, the others
// the brush colour. A box with x2 <= x1 or y2 <= y1 draws nothing.
void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const Rect clip = clipBox(x1, y1, x2, y2, bitmap_.width(), bitmap_.height());
    const EllipseRows rows(x1, y1, x2, y2);
    for (int y = clip.top; y < clip.bottom; ++y)
        ellipseRow(rows, y, bitmap_.width());
}

void Canvas::ellipseRow(const EllipseRows& rows, std::int64_t y, int clipWidth)
{
    const EllipseRows::Run run = rows.row(y);
    if (run.empty())
        return;
    const EllipseRows::Run above = rows.row(y - 1);
    const EllipseRows::Run below = rows.row(y + 1);
    // Runs are nested around the centre, so the pixels with all four
    // neighbours inside form one run too.
    const std::int64_t innerFirst = std::max({run.first + 1, above.first, below.first});
    const std::int64_t innerLast = std::min({run.last - 1, above.last, below.last});
    const auto clipped = [clipWidth](std::int64_t x) { return std::clamp<std::int64_t>(x, 0, clipWidth); };
    const int row = static_cast<int>(y);
    if (innerFirst > innerLast) {
        fillSpan(row, clipped(run.first), clipped(run.last + 1), pen_.pixel());
        return;
    }
    fillSpan(row, clipped(run.first), clipped(innerFirst), pen_.pixel());
    fillSpan(row, clipped(innerFirst), clipped(innerLast + 1), brush_.pixel());
    fillSpan(row, clipped(innerLast + 1), clipped(run.last + 1), pen_.pixel());
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

// Pixel rule: see LineRuns, one pixel wide in the pen colour, from the current
// position up to but not including (x, y), which becomes the current position.
void Canvas::LineTo(int x, int y)
{
    const Point to{x, y};
    const LineRuns line(penPos_, to, bitmap_.width(), bitmap_.height());
    line.forEach([this](int row, int x0, int x1) { fillSpan(row, x0, x1, pen_.pixel()); });
    penPos_ = to;
}

// Pixel rule: the text cell, from (x, y) over the text's advance width and the
// face's ascent plus descent, takes the brush colour; each glyph's coverage
// then blends the font colour into it, cut to the cell. The current position
// moves to (x + text width, y).
void Canvas::TextOut(int x, int y, std::string_view utf8)
{
    FontFace& fontFace = face();
    const std::u32string text = decodeUtf8(utf8);
    const std::int64_t width = fontFace.textWidth(text);
    const Rect cell = clipBox(x, y, x + width, std::int64_t{y} + fontFace.cellHeight(), bitmap_.width(),
                              bitmap_.height());
    for (int row = cell.top; row < cell.bottom; ++row)
        fillSpan(row, cell.left, cell.right, brush_.pixel());
    std::int64_t penX = x;
    const std::int64_t baseline = std::int64_t{y} + fontFace.ascent();
    for (char32_t c : text) {
        const Glyph& glyph = fontFace.glyph(c);
        drawGlyph(glyph, penX, baseline, cell);
        penX += glyph.advance;
    }
    penPos_ = {static_cast<int>(x + width), y};
}

void Canvas::drawGlyph(const Glyph& glyph, std::int64_t penX, std::int64_t baseline, const Rect& clip)
{
    const std::int64_t left = penX + glyph.left;
    const std::int64_t top = baseline - glyph.top;
    const std::int64_t x0 = std::max<std::int64_t>(left, clip.left);
    const std::int64_t x1 = std::min<std::int64_t>(left + glyph.width, clip.right);
    const std::int64_t y0 = std::max<std::int64_t>(top, clip.top);
    const std::int64_t y1 = std::min<std::int64_t>(top + glyph.rows, clip.bottom);
    if (x0 >= x1)
        return;
    for (std::int64_t y = y0; y < y1; ++y) {
        Pixel* span = bitmap_.writableSpan(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
        for (std::int64_t x = x0; x < x1; ++x) {
            const std::uint8_t coverage = glyph.at(static_cast<int>(x - left), static_cast<int>(y - top));
            span[x - x0] = blend(span[x - x0], font_.pixel(), coverage);
        }
    }
}

int Canvas::TextWidth(std::string_view utf8)
{
    return face().textWidth(decodeUtf8(utf8));
}

int Canvas::TextHeight(std::string_view)
{
    return face().cellHeight();
}

FontFace& Canvas::face()
{
    return fonts_.face(font_.name(), font_.pixelSize());
}

void Canvas::fillSpan(int y, std::int64_t x0, std::int64_t x1, Pixel pixel)
{
    if (x0 >= x1)
        return;
    std::fill_n(bitmap_.writableSpan(y, static_cast<int>(x0), static_cast<int>(x1)), x1 - x0, pixel);
}

} // namespace stukniecia
