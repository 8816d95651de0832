#include "canvas/Canvas.h"

#include "canvas/EllipseRows.h"
#include "canvas/LineRuns.h"
#include "canvas/Utf8.h"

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

void fillSpan(const Bitmap::Write& out, int y, std::int64_t x0, std::int64_t x1, Pixel pixel)
{
    if (x0 < x1)
        std::fill_n(out.span(y, static_cast<int>(x0), static_cast<int>(x1)), x1 - x0, pixel);
}

} // namespace

void Canvas::setBitmapSize(int width, int height)
{
    bitmap_.setSize(width, height, brush_.pixel());
}

// Every drawing writes through here, so that a text's cell is known to
// still hold the text only while nothing else has touched it.
Bitmap::Write Canvas::write(const ChangedArea& area)
{
    const bool textKept = lastText_.valid && lastText_.writeCount == bitmap_.writeCount() &&
                          !overlap(area.bounds, lastText_.cell);
    const Bitmap::Write out = bitmap_.write(area);
    if (textKept)
        lastText_.writeCount = bitmap_.writeCount();
    else
        lastText_.valid = false;
    return out;
}

// Pixel rule: (x, y) with left <= x < right and top <= y < bottom takes the brush colour.
void Canvas::FillRect(const Rect& rect)
{
    const Rect clip = clipBox(rect.left, rect.top, rect.right, rect.bottom, bitmap_.width(), bitmap_.height());
    const Bitmap::Write out = write(ChangedArea::box(clip));
    for (int y = clip.top; y < clip.bottom; ++y)
        fillSpan(out, y, clip.left, clip.right, brush_.pixel());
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
    const Bitmap::Write out = write(ChangedArea::box(clip));
    const EllipseRows rows(x1, y1, x2, y2);
    for (int y = clip.top; y < clip.bottom; ++y)
        ellipseRow(out, rows, y, bitmap_.width());
}

void Canvas::ellipseRow(const Bitmap::Write& out, const EllipseRows& rows, std::int64_t y, int clipWidth)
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
        fillSpan(out, row, clipped(run.first), clipped(run.last + 1), pen_.pixel());
        return;
    }
    fillSpan(out, row, clipped(run.first), clipped(innerFirst), pen_.pixel());
    fillSpan(out, row, clipped(innerFirst), clipped(innerLast + 1), brush_.pixel());
    fillSpan(out, row, clipped(innerLast + 1), clipped(run.last + 1), pen_.pixel());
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
    const Bitmap::Write out = write(ChangedArea::line(penPos_, to, line.bounds()));
    const Pixel ink = pen_.pixel();
    line.forEach([&out, ink](int row, int x0, int x1) { std::fill_n(out.span(row, x0, x1), x1 - x0, ink); });
    penPos_ = to;
}

// Pixel rule: the text cell, from (x, y) over the text's advance width and the
// face's ascent plus descent, takes the brush colour; each glyph's coverage
// then blends the font colour into it, cut to the cell. The current position
// moves to (x + text width, y).
//
// What the cell ends up holding depends on nothing beneath it, only on the
// text, face and colours. So when the cell still holds the text written last
// at the same place, only the columns that the differing characters reach
// are drawn again: for a counter that is its last digit or two, about a
// tenth of the cell's blending, the rest of which cost more than the line.
void Canvas::TextOut(int x, int y, std::string_view utf8)
{
    Typeface& fontFace = face();
    std::u32string text = decodeUtf8(utf8);
    const std::int64_t width = fontFace.textWidth(text);
    const Rect cell = clipBox(x, y, x + width, std::int64_t{y} + fontFace.cellHeight(), bitmap_.width(),
                              bitmap_.height());
    const int from = firstColumnToRedraw(fontFace, {x, y}, text, cell);
    if (from < cell.right && cell.top < cell.bottom) {
        const Rect redraw{from, cell.top, cell.right, cell.bottom};
        const Bitmap::Write out = write(ChangedArea::box(redraw));
        for (int row = redraw.top; row < redraw.bottom; ++row)
            fillSpan(out, row, redraw.left, redraw.right, brush_.pixel());
        std::int64_t penX = x;
        const std::int64_t baseline = std::int64_t{y} + fontFace.ascent();
        for (char32_t c : text) {
            const Glyph& glyph = fontFace.glyph(c);
            drawGlyph(out, glyph, penX, baseline, redraw);
            penX += glyph.advance;
        }
    }
    lastText_ = {true, {x, y}, std::move(text), &fontFace, brush_.pixel(), font_.pixel(), cell,
                 bitmap_.writeCount()};
    penPos_ = {static_cast<int>(x + width), y};
}

// The cell's first column that may differ from what it holds: its left edge
// unless it holds the text written last, with the same face and colours and
// nothing written over it since; then the first column any glyph from the
// first differing character on reaches, in either text. The right edge when
// the text is the same.
int Canvas::firstColumnToRedraw(Typeface& face, Point at, const std::u32string& text, const Rect& cell)
{
    const LastText& last = lastText_;
    if (!last.valid || last.writeCount != bitmap_.writeCount() || last.at != at || last.face != &face ||
        last.background != brush_.pixel() || last.ink != font_.pixel())
        return cell.left;
    const auto differ = std::mismatch(text.begin(), text.end(), last.text.begin(), last.text.end());
    if (differ.first == text.end() && differ.second == last.text.end())
        return cell.right;
    const auto common = static_cast<std::size_t>(differ.first - text.begin());
    std::int64_t pen = at.x;
    for (std::size_t i = 0; i < common; ++i)
        pen += face.glyph(text[i]).advance;
    // Columns from the old cell's end on held something else before.
    std::int64_t first = std::min<std::int64_t>(pen, last.cell.right);
    for (const std::u32string* t : {&text, &last.text}) {
        std::int64_t penX = pen;
        for (std::size_t i = common; i < t->size(); ++i) {
            const Glyph& glyph = face.glyph((*t)[i]);
            first = std::min(first, penX + glyph.left);
            penX += glyph.advance;
        }
    }
    return static_cast<int>(std::clamp<std::int64_t>(first, cell.left, cell.right));
}

void Canvas::drawGlyph(const Bitmap::Write& out, const Glyph& glyph, std::int64_t penX, std::int64_t baseline,
                       const Rect& clip)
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
        Pixel* span = out.span(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
        for (std::int64_t x = x0; x < x1; ++x) {
            const std::uint8_t coverage = glyph.at(static_cast<int>(x - left), static_cast<int>(y - top));
            span[x - x0] = blend(span[x - x0], font_.pixel(), coverage);
        }
    }
}

Typeface& Canvas::face()
{
    if (!face_ || faceName_ != font_.name() || facePixels_ != font_.pixelSize()) {
        face_ = &fonts_.face(font_.name(), font_.pixelSize());
        faceName_ = font_.name();
        facePixels_ = font_.pixelSize();
    }
    return *face_;
}

} // namespace stukniecia
