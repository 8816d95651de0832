/*
 * Tests the settings a Canvas holds, their starting values and their effect on resizing and
 * filling. Drawing goes through the canvas into the Bitmap it was built on, and the tests read
 * that bitmap back as letters through the legend. Resizing and filling use the brush as it stands
 * at that moment, so a colour set later leaves existing pixels unchanged.
 */
#include "canvas/Canvas.h"

#include "tests/support/PinnedFont.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

#include <climits>

namespace stukniecia {
namespace {

using testing::pixelArt;
using testing::rows;

constexpr TColor red = 0x0000FF;
constexpr TColor blue = 0xFF0000;
const std::map<Pixel, char> legend{
    {toPixel(red), 'r'}, {toPixel(blue), 'b'}, {toPixel(clWhite), 'w'}, {toPixel(clBlack), 'k'}};

class CanvasState : public ::testing::Test {
protected:
    testing::PinnedFonts fonts;
    Bitmap bitmap;
    // Built from the two members above, so it must stay declared after them: members are
    // initialised in declaration order.
    Canvas canvas{bitmap, fonts};
};

TEST_F(CanvasState, DefaultsOfANewCanvas)
{
    EXPECT_EQ(canvas.brush().color(), clWhite);
    EXPECT_EQ(canvas.pen().color(), clBlack);
    EXPECT_EQ(canvas.font().name(), "Tahoma");
    EXPECT_EQ(canvas.font().pixelSize(), 11); // 8 points
    EXPECT_EQ(canvas.font().color(), clBlack);
    // The first line starts at the top left corner.
    canvas.setBitmapSize(3, 3);
    canvas.LineTo(3, 3);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"kww", "wkw", "wwk"}));
}

TEST_F(CanvasState, ColoursAreStoredAsPixelsWhenSet)
{
    // The low byte of a TColor is red and the third is blue, so the two swap places and an opaque
    // byte goes on top: 0x00332211 becomes 0xFF112233.
    canvas.brush().setColor(0x00332211);
    canvas.pen().setColor(0x00665544);
    canvas.font().setColor(0x00998877);
    EXPECT_EQ(canvas.brush().pixel(), 0xFF112233u);
    EXPECT_EQ(canvas.pen().pixel(), 0xFF445566u);
    EXPECT_EQ(canvas.font().pixel(), 0xFF778899u);
}

TEST(FontPixelSize, PointsAt96DotsPerInch)
{
    // Pixels are points × 96 / 72, rounded to the nearest and at least 1: 8 points give 10.67,
    // hence 11; 1 gives 1.33, hence 1; 0 and -4 are raised to 1.
    const struct {
        int points;
        int pixels;
    } cases[] = {{15, 20}, {8, 11}, {9, 12}, {12, 16}, {1, 1}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        Font font;
        font.setSize(c.points);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points << " points";
    }
}

TEST_F(CanvasState, NewPixelsOfAResizeTakeTheBrushColour)
{
    canvas.setBitmapSize(2, 1);
    canvas.brush().setColor(red);
    canvas.setBitmapSize(3, 2);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"wwr", "rrr"}));
}

TEST_F(CanvasState, FillOfTheClipRectCoversTheWholeBitmap)
{
    canvas.setBitmapSize(3, 2);
    canvas.brush().setColor(blue);
    EXPECT_EQ(canvas.ClipRect(), (Rect{0, 0, 3, 2}));
    canvas.FillRect(canvas.ClipRect());
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"bbb", "bbb"}));
}

TEST_F(CanvasState, FillLeavesOutTheRightAndBottomEdgesAndClips)
{
    // From INT_MIN to INT_MAX, right - left would overflow an int, so the clipping cannot start
    // from the width. The last three rectangles are empty, reversed and wholly off the right edge.
    const struct {
        Rect rect;
        std::string art;
    } cases[] = {
        {{1, 1, 3, 2}, rows({"wwww", "wbbw", "wwww"})},
        {{-5, -5, 2, 1}, rows({"bbww", "wwww", "wwww"})},
        {{3, 2, 100, 100}, rows({"wwww", "wwww", "wwwb"})},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, rows({"bbbb", "bbbb", "bbbb"})},
        {{2, 1, 2, 3}, rows({"wwww", "wwww", "wwww"})},
        {{3, 2, 1, 1}, rows({"wwww", "wwww", "wwww"})},
        {{5, 0, 9, 3}, rows({"wwww", "wwww", "wwww"})},
    };
    for (const auto& c : cases) {
        Bitmap fresh;
        Canvas drawing(fresh, fonts);
        drawing.setBitmapSize(4, 3);
        drawing.brush().setColor(blue);
        drawing.FillRect(c.rect);
        EXPECT_EQ(pixelArt(fresh, legend), c.art)
            << c.rect.left << "," << c.rect.top << " " << c.rect.right << "," << c.rect.bottom;
    }
}

} // namespace
} // namespace stukniecia
