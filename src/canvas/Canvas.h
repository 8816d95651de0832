#pragma once

#include "canvas/Bitmap.h"
#include "canvas/Brush.h"
#include "canvas/Font.h"
#include "canvas/Pen.h"
#include "canvas/Point.h"
#include "canvas/Rect.h"
#include "canvas/Typefaces.h"

#include <string>
#include <string_view>

namespace stukniecia {

class EllipseRows;

// Draws on a bitmap with a drawing state that lasts as long as the canvas:
// what one drawing leaves set (colours, sizes, the current position) is what
// the next one starts with.
class Canvas {
public:
    // Both must outlive the canvas.
    Canvas(Bitmap& bitmap, Typefaces& fonts) : bitmap_(bitmap), fonts_(fonts) {}

    Brush& brush() { return brush_; }
    const Brush& brush() const { return brush_; }
    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }
    Font& font() { return font_; }
    const Font& font() const { return font_; }

    // Re-creates the bitmap's pixels at a new size; the old pixels stay at the
    // top left, the rest takes the brush colour.
    void setBitmapSize(int width, int height);

    // The whole bitmap.
    Rect ClipRect() const { return {0, 0, bitmap_.width(), bitmap_.height()}; }

    void FillRect(const Rect& rect);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, std::string_view utf8);

private:
    // The last text written, for as long as its cell is known to hold it:
    // a counter caption differs from the one before in its last digits.
    struct LastText {
        bool valid = false;
        Point at;
        std::u32string text;
        const Typeface* face = nullptr;
        Pixel background = 0;
        Pixel ink = 0;
        Rect cell;                  // as written, cut to the bitmap
        std::uint64_t writeCount = 0; // the bitmap's, when the cell last held the text
    };

    Typeface& face();
    Bitmap::Write write(const ChangedArea& area);
    int firstColumnToRedraw(Typeface& face, Point at, const std::u32string& text, const Rect& cell);
    void ellipseRow(const Bitmap::Write& out, const EllipseRows& rows, std::int64_t y, int clipWidth);
    void drawGlyph(const Bitmap::Write& out, const Glyph& glyph, std::int64_t penX, std::int64_t baseline,
                   const Rect& clip);

    Bitmap& bitmap_;
    Typefaces& fonts_;
    Brush brush_;
    Pen pen_;
    Font font_;
    Point penPos_;
    LastText lastText_;
    // The face of the font's name and size when last asked for.
    Typeface* face_ = nullptr;
    std::string faceName_;
    int facePixels_ = 0;
};

} // namespace stukniecia
