/*
 * Tests Canvas::Ellipse against pictures written out by hand and against a slow statement of the
 * rule, one pixel at a time. insideEllipse decides from pixel centres, expectedPixel turns that
 * into outline, filling or background, and one test compares the result with the canvas for many
 * boxes, clipped ones included. Huge boxes have hand-written pictures, as the rule's products
 * would not fit 64 bits there.
 */
#include "canvas/Canvas.h"

#include "tests/support/PinnedFont.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace stukniecia {
namespace {

using testing::pixelArt;
using testing::rows;

constexpr TColor penColour = 0x0000FF;
constexpr TColor brushColour = 0x00FF00;
const std::map<Pixel, char> legend{{toPixel(clWhite), '.'}, {toPixel(penColour), '#'}, {toPixel(brushColour), 'o'}};

class EllipseDrawing : public ::testing::Test {
protected:
    // A white width × height bitmap, pen and brush set for the ellipse.
    void start(int width, int height)
    {
        // The size comes first: new pixels take the brush colour, which is white until changed.
        // With the brush set earlier the background would be brushColour.
        canvas.setBitmapSize(width, height);
        canvas.pen().setColor(penColour);
        canvas.brush().setColor(brushColour);
    }

    testing::PinnedFonts fonts;
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
};

TEST_F(EllipseDrawing, SmallBoxesPixelByPixel)
{
    const struct {
        Rect box;
        std::string art;
    } cases[] = {
        {{1, 1, 6, 6}, rows({".......",
                             "..###..",
                             ".#ooo#.",
                             ".#ooo#.",
                             ".#ooo#.",
                             "..###..",
                             "......."})},
        {{1, 1, 2, 2}, rows({".......",
                             ".#.....",
                             ".......",
                             ".......",
                             ".......",
                             ".......",
                             "......."})},
        {{0, 0, 2, 2}, rows({"##.....",
                             "##.....",
                             ".......",
                             ".......",
                             ".......",
                             ".......",
                             "......."})},
        {{0, 1, 7, 4}, rows({".......",
                             ".#####.",
                             "#ooooo#",
                             ".#####.",
                             ".......",
                             ".......",
                             "......."})},
        {{0, 0, 7, 7}, rows({"..###..",
                             ".#ooo#.",
                             "#ooooo#",
                             "#ooooo#",
                             "#ooooo#",
                             ".#ooo#.",
                             "..###.."})},
    };
    for (const auto& c : cases) {
        Bitmap fresh;
        Canvas drawing(fresh, fonts);
        drawing.setBitmapSize(7, 7);
        drawing.pen().setColor(penColour);
        drawing.brush().setColor(brushColour);
        drawing.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
        EXPECT_EQ(pixelArt(fresh, legend), c.art)
            << c.box.left << "," << c.box.top << " " << c.box.right << "," << c.box.bottom;
    }
}

TEST_F(EllipseDrawing, EmptyBoxesDrawNothing)
{
    start(4, 4);
    // In turn: no width, no height, and right and bottom before left and top.
    canvas.Ellipse(1, 1, 1, 3);
    canvas.Ellipse(1, 1, 3, 1);
    canvas.Ellipse(3, 3, 1, 1);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"....", "....", "....", "...."}));
}

// The rule itself, one pixel at a time.
bool insideEllipse(std::int64_t x, std::int64_t y, const Rect& box)
{
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
        return false;
    const std::int64_t w = box.right - box.left;
    const std::int64_t h = box.bottom - box.top;
    // Everything is doubled to keep pixel centres whole: dx is twice the distance of x + 0.5 from
    // the box's middle. (dx/w)² + (dy/h)² <= 1 is then multiplied out by w²h², so nothing is
    // rounded. In the box 1,1 6,6 (w = h = 5) pixel (1,1) has dx = dy = -4, giving 800 > 625,
    // outside; pixel (2,1) has dx = -2, giving 500, inside.
    const std::int64_t dx = 2 * x + 1 - (box.left + box.right);
    const std::int64_t dy = 2 * y + 1 - (box.top + box.bottom);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

char expectedPixel(int x, int y, const Rect& box)
{
    if (!insideEllipse(x, y, box))
        return '.';
    // Only the four side neighbours count, not the diagonal ones: in the box 1,1 6,6 pixel (2,2)
    // is filling although (1,1) is outside. The bitmap's limits play no part.
    const bool edge = !insideEllipse(x - 1, y, box) || !insideEllipse(x + 1, y, box) ||
                      !insideEllipse(x, y - 1, box) || !insideEllipse(x, y + 1, box);
    return edge ? '#' : 'o';
}

// Every box size up to 12 × 12 at places that put it inside the bitmap, across
// each of its edges and over its corners; an outline pixel only counts where the
// ellipse itself ends, never where the bitmap does.
TEST_F(EllipseDrawing, EveryPixelFollowsTheRuleAlsoWhenClipped)
{
    constexpr int width = 9;
    constexpr int height = 7;
    // At (-6,-6) boxes up to 6 wide or high miss the bitmap and must leave it blank; at (5,4) a
    // box crosses the right edge from width 5 and the bottom from height 4.
    const Point places[] = {{0, 0}, {-4, 2}, {3, -5}, {5, 4}, {-6, -6}, {2, 1}};
    for (int w = 1; w <= 12; ++w) {
        for (int h = 1; h <= 12; ++h) {
            for (const Point& at : places) {
                const Rect box{at.x, at.y, at.x + w, at.y + h};
                Bitmap fresh;
                Canvas drawing(fresh, fonts);
                drawing.setBitmapSize(width, height);
                drawing.pen().setColor(penColour);
                drawing.brush().setColor(brushColour);
                drawing.Ellipse(box.left, box.top, box.right, box.bottom);
                std::string expected;
                for (int y = 0; y < height; ++y) {
                    expected += '\n';
                    for (int x = 0; x < width; ++x)
                        expected += expectedPixel(x, y, box);
                }
                ASSERT_EQ(pixelArt(fresh, legend), expected)
                    << "box " << box.left << "," << box.top << " " << box.right << "," << box.bottom;
            }
        }
    }
}

TEST_F(EllipseDrawing, HugeBoxesNeedNoMoreThanTheBitmap)
{
    start(6, 3);
    canvas.Ellipse(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"oooooo", "oooooo", "oooooo"}));

    // Wiped to white first, or a pixel the second ellipse missed would still show the first one's
    // filling.
    canvas.brush().setColor(clWhite);
    canvas.FillRect(canvas.ClipRect());
    canvas.brush().setColor(brushColour);
    // The height, 4,000,000,000, does not fit a 32-bit int. The ellipse's left tip is at x = 0, y
    // = 0, and the curve is so flat there that column 0 is outline in all three rows.
    canvas.Ellipse(0, -2'000'000'000, 2'000'000'000, 2'000'000'000);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"#ooooo", "#ooooo", "#ooooo"}));
}

TEST_F(EllipseDrawing, DrawsOverWhatIsThereAndLeavesTheCornersAlone)
{
    start(5, 5);
    // The background is brushColour and the ellipse is filled with white, so the picture shows the
    // inside painted over and the four corner pixels kept.
    canvas.FillRect(canvas.ClipRect());
    canvas.brush().setColor(clWhite);
    canvas.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"o###o", "#...#", "#...#", "#...#", "o###o"}));
}

} // namespace
} // namespace stukniecia
