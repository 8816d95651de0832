#include "canvas/Canvas.h"

#include "tests/support/PinnedFont.h"
#include "tests/support/PixelArt.h"
#include "tests/support/TextCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace stukniecia {
namespace {

constexpr TColor red = 0x0000FF;
constexpr TColor blue = 0xFF0000;

int redOf(Pixel p) { return (p >> 16) & 0xFF; }
int greenOf(Pixel p) { return (p >> 8) & 0xFF; }
int blueOf(Pixel p) { return p & 0xFF; }

class TextDrawing : public ::testing::Test {
protected:
    // A width × height bitmap in `background`; the brush is white again after.
    void start(int width, int height, TColor background)
    {
        canvas.brush().setColor(background);
        canvas.setBitmapSize(width, height);
        canvas.brush().setColor(clWhite);
    }

    bool insideCell(int x, int y, int left, int top, int width, int height)
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }

    testing::PinnedFonts fonts;
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
};

// The whole cell, and nothing beyond it, takes brush and ink: white, black and
// greys between them, never the red that was there.
TEST_F(TextDrawing, OpaqueBackgroundOverTheWholeCellAndNothingElse)
{
    start(60, 30, red);
    const std::string text = "Ilość";
    const int width = testing::textCell(fonts, canvas.font(), text).width;
    const int height = testing::textCell(fonts, canvas.font(), text).height;
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    canvas.TextOut(3, 4, text);
    int inked = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Pixel p = bitmap.pixel(x, y);
            if (!insideCell(x, y, 3, 4, width, height)) {
                ASSERT_EQ(p, toPixel(red)) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(redOf(p) == greenOf(p) && greenOf(p) == blueOf(p)) << x << "," << y;
            inked += redOf(p) < 128;
        }
    }
    EXPECT_GT(inked, 10);
}

TEST_F(TextDrawing, GlyphsBlendFromTheBrushToTheFontColour)
{
    start(60, 30, clWhite);
    canvas.brush().setColor(blue);
    canvas.font().setColor(red);
    canvas.font().setSize(15);
    canvas.TextOut(0, 0, "Ilość");
    bool fullInk = false;
    for (int y = 0; y < testing::textCell(fonts, canvas.font(), "Ilość").height; ++y) {
        for (int x = 0; x < testing::textCell(fonts, canvas.font(), "Ilość").width; ++x) {
            const Pixel p = bitmap.pixel(x, y);
            ASSERT_EQ(greenOf(p), 0) << x << "," << y;
            ASSERT_NEAR(redOf(p) + blueOf(p), 255, 1) << x << "," << y;
            fullInk |= p == toPixel(red);
        }
    }
    EXPECT_TRUE(fullInk);
}

TEST_F(TextDrawing, MovesTheCurrentPositionPastTheText)
{
    // Where the next line starts: a line in the pen's red from there.
    start(40, 20, clWhite);
    canvas.pen().setColor(red);
    canvas.TextOut(3, 4, "Ab");
    const int end = 3 + testing::textCell(fonts, canvas.font(), "Ab").width;
    ASSERT_LT(end, 40);
    canvas.LineTo(end, 20);
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(bitmap.pixel(end, y) == toPixel(red), y >= 4) << "row " << y;
    canvas.TextOut(-7, 9, "");
    canvas.LineTo(5, 9);
    for (int x = 0; x <= 5; ++x)
        EXPECT_EQ(bitmap.pixel(x, 9) == toPixel(red), x < 5) << "column " << x;
}

TEST_F(TextDrawing, EmptyTextDrawsNothing)
{
    start(10, 10, red);
    canvas.TextOut(2, 2, "");
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            ASSERT_EQ(bitmap.pixel(x, y), toPixel(red));
}

// 15 points are a 20-pixel em; DejaVu Sans has 19 pixels above the baseline
// and 5 below at that size.
TEST_F(TextDrawing, FifteenPointsAreTwentyPixels)
{
    canvas.font().setSize(15);
    FontFace& face = fonts.face(canvas.font().name(), canvas.font().pixelSize());
    EXPECT_EQ(face.pixelSize(), 20);
    EXPECT_EQ(testing::textCell(fonts, canvas.font(), "x").height, 24);
    EXPECT_EQ(face.ascent(), 19);
}

// Text cut by the bitmap's edges shows the same pixels as the whole text does.
TEST_F(TextDrawing, ClippedAtTheEdgesLikeTheWholeText)
{
    const std::string text = "Ilość stuknięć";
    canvas.font().setSize(15);
    Bitmap whole;
    Canvas reference(whole, fonts);
    reference.font().setSize(15);
    reference.brush().setColor(red);
    reference.setBitmapSize(300, 60);
    reference.brush().setColor(clWhite);
    reference.TextOut(14, 15, text);

    const Point corners[] = {{-6, -5}, {-20, 10}, {5, -15}, {30, 8}};
    for (const Point& at : corners) {
        Bitmap part;
        Canvas drawing(part, fonts);
        drawing.font().setSize(15);
        drawing.brush().setColor(red);
        drawing.setBitmapSize(40, 20);
        drawing.brush().setColor(clWhite);
        drawing.TextOut(at.x, at.y, text);
        // Beyond the whole picture's edges lies only the background.
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const int wx = x - at.x + 14;
                const int wy = y - at.y + 15;
                const bool inWhole = wx >= 0 && wx < whole.width() && wy >= 0 && wy < whole.height();
                ASSERT_EQ(part.pixel(x, y), inWhole ? whole.pixel(wx, wy) : toPixel(red))
                    << "text at " << at.x << "," << at.y << ", pixel " << x << "," << y;
            }
    }
}

// A text written over the one before it at the same place redraws only the
// columns its differing characters reach. The picture must end exactly as
// that of a canvas which draws every text whole: here, one that forgets
// each text as soon as it is written (a new canvas for every drawing).
class TextOverText : public ::testing::TestWithParam<const char*> {
protected:
    struct Forgetful {
        explicit Forgetful(Typefaces& library) : fonts(library) {}

        void draw(const std::function<void(Canvas&)>& step)
        {
            Canvas fresh(bitmap, fonts);
            fresh.brush() = brush;
            fresh.pen() = pen;
            fresh.font() = font;
            step(fresh);
            brush = fresh.brush();
            pen = fresh.pen();
            font = fresh.font();
        }

        Typefaces& fonts;
        Bitmap bitmap;
        Brush brush;
        Pen pen;
        Font font;
    };

    void both(const std::function<void(Canvas&)>& step)
    {
        step(canvas);
        forgetful.draw(step);
        ASSERT_TRUE(testing::samePixels(bitmap, forgetful.bitmap)) << "after step " << steps;
        ++steps;
    }

    static void counter(Canvas& c, int n) { c.TextOut(10, 10, "Stuknięcia: " + std::to_string(n)); }

    testing::PinnedFonts fonts;
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
    Forgetful forgetful{fonts};
    int steps = 0;
};

TEST_P(TextOverText, EndsAsTheTextWrittenWhole)
{
    const std::string script = GetParam();
    both([](Canvas& c) {
        c.brush().setColor(red);
        c.setBitmapSize(140, 50);
        c.brush().setColor(clWhite);
        c.font().setSize(15);
        c.pen().setColor(blue);
    });
    int n = 1;
    for (const char step : script) {
        switch (step) {
        case 'c': // the next count, and on
            both([n](Canvas& c) { counter(c, n); });
            ++n;
            break;
        case 'j': // a jump to many more digits
            n = n * 1000 + 7;
            break;
        case 's': // a shorter text
            both([](Canvas& c) { c.TextOut(10, 10, "Ilość"); });
            break;
        case 'l': // a line through the cell
            both([](Canvas& c) {
                c.MoveTo(0, 0);
                c.LineTo(139, 40);
            });
            break;
        case 'f': // a line far from it
            both([](Canvas& c) {
                c.MoveTo(0, 49);
                c.LineTo(139, 45);
            });
            break;
        case 'e': // the same text and more
            both([](Canvas& c) { c.TextOut(10, 10, "Ilość"); });
            both([](Canvas& c) { c.TextOut(10, 10, "Ilośćrr"); });
            break;
        case 'g': // a last character reaching left of its place
            both([n](Canvas& c) { c.TextOut(10, 10, n % 2 ? "Ilość j" : "Ilość y"); });
            ++n;
            break;
        case 'o': // a line through the cell, not drawn by this canvas
            for (Bitmap* b : {&bitmap, &forgetful.bitmap}) {
                Canvas other(*b, fonts);
                other.pen().setColor(blue);
                other.MoveTo(12, 12);
                other.LineTo(60, 30);
            }
            break;
        case 'b': // another brush
            both([](Canvas& c) { c.brush().setColor(c.brush().color() == clWhite ? 0x00C0C0 : clWhite); });
            break;
        case 'i': // another ink
            both([](Canvas& c) { c.font().setColor(c.font().color() == clBlack ? red : clBlack); });
            break;
        case 'm': // one pixel to the right
            both([n](Canvas& c) { c.TextOut(11, 10, "Stuknięcia: " + std::to_string(n)); });
            break;
        case 'r': { // a resize, the cell cut by the new right edge
            const int width = bitmap.width() == 140 ? 120 : 140;
            both([width](Canvas& c) { c.setBitmapSize(width, 50); });
            break;
        }
        case 'h': // a hand-over between two drawings
            static_cast<void>(bitmap.snapshot());
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextOverText,
                         ::testing::Values("cccccccccccccccc",      // 1 .. 16: one digit, then two
                                           "cjccjcc",               // 7 digits and more
                                           "ccscsc",                // shorter and longer again
                                           "cclccfccflc",           // lines through the cell and beside it
                                           "ccbccbicic",            // colours changed between texts
                                           "ccmcmc",                // moved
                                           "cjcrcrccjc",            // cut by the bitmap's edge
                                           "chchcchc",              // hand-overs between
                                           "sescec",                // longer by some characters
                                           "ggggcgg",               // glyphs reaching left
                                           "ccocco"),               // drawn over by another canvas
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace stukniecia
