#include "Canvas.h"

#include "PinnedFont.h"

#include <gtest/gtest.h>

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

    FontLibrary fonts = testing::pinnedFonts();
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
};

// The whole cell, and nothing beyond it, takes brush and ink: white, black and
// greys between them, never the red that was there.
TEST_F(TextDrawing, OpaqueBackgroundOverTheWholeCellAndNothingElse)
{
    start(60, 30, red);
    const std::string text = "Ilość";
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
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
    for (int y = 0; y < canvas.TextHeight("Ilość"); ++y) {
        for (int x = 0; x < canvas.TextWidth("Ilość"); ++x) {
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
    start(40, 20, clWhite);
    canvas.TextOut(3, 4, "Ab");
    EXPECT_EQ(canvas.penPos(), (Point{3 + canvas.TextWidth("Ab"), 4}));
    canvas.TextOut(-7, 9, "");
    EXPECT_EQ(canvas.penPos(), (Point{-7, 9}));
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
    EXPECT_EQ(canvas.TextHeight("x"), 24);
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
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x - at.x + 14, y - at.y + 15))
                    << "text at " << at.x << "," << at.y << ", pixel " << x << "," << y;
    }
}

} // namespace
} // namespace stukniecia
