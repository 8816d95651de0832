#include "Canvas.h"

#include "PinnedFont.h"
#include "PixelArt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace stukniecia {
namespace {

using testing::pixelArt;
using testing::rows;

constexpr TColor penColour = 0x0000FF;
const std::map<Pixel, char> legend{{toPixel(clWhite), '.'}, {toPixel(penColour), '#'}};

class LineDrawing : public ::testing::Test {
protected:
    void start(int width, int height)
    {
        canvas.setBitmapSize(width, height);
        canvas.pen().setColor(penColour);
    }

    std::string line(Point from, Point to)
    {
        canvas.FillRect(canvas.ClipRect());
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
        return pixelArt(bitmap, legend);
    }

    FontLibrary fonts = testing::pinnedFonts();
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
};

TEST_F(LineDrawing, EndPointIsLeftOut)
{
    start(5, 3);
    EXPECT_EQ(line({0, 0}, {4, 2}), rows({"#....", ".##..", "...#."}));
    EXPECT_EQ(line({4, 2}, {0, 0}), rows({".#...", "..##.", "....#"}));
    EXPECT_EQ(line({1, 0}, {1, 3}), rows({".#...", ".#...", ".#..."}));
    EXPECT_EQ(line({4, 1}, {0, 1}), rows({".....", ".####", "....."}));
    EXPECT_EQ(line({0, 0}, {3, 3}), rows({"#....", ".#...", "..#.."}));
    EXPECT_EQ(line({2, 2}, {2, 2}), rows({".....", ".....", "....."}));
}

TEST_F(LineDrawing, TheEndBecomesTheCurrentPosition)
{
    start(4, 4);
    canvas.MoveTo(3, 1);
    EXPECT_EQ(canvas.penPos(), (Point{3, 1}));
    canvas.LineTo(0, 1);
    EXPECT_EQ(canvas.penPos(), (Point{0, 1}));
    canvas.LineTo(0, 3);
    EXPECT_EQ(canvas.penPos(), (Point{0, 3}));
    canvas.LineTo(-50, 900);
    EXPECT_EQ(canvas.penPos(), (Point{-50, 900}));
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"....", "####", "#...", "#..."}));
}

// The rule itself, one pixel at a time.
std::vector<Point> linePixels(Point from, Point to)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    std::vector<Point> pixels;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t offset = (2 * i * a + n) / (2 * n);
        const std::int64_t x = from.x + sx * (xMajor ? i : offset);
        const std::int64_t y = from.y + sy * (xMajor ? offset : i);
        pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
    return pixels;
}

// Lines in every direction from points inside, beside and far outside the
// bitmap: only the line's own pixels inside the bitmap are drawn.
TEST_F(LineDrawing, EveryPixelFollowsTheRuleAlsoWhenClipped)
{
    constexpr int width = 11;
    constexpr int height = 8;
    start(width, height);
    const Point starts[] = {{5, 4}, {0, 0}, {-7, 6}, {13, -3}, {4, 30}, {-40, -33}};
    for (const Point& from : starts) {
        for (int tx = -12; tx <= 24; tx += 3) {
            for (int ty = -10; ty <= 20; ty += 3) {
                const Point to{tx, ty};
                std::string expected(static_cast<std::size_t>(width) * height, '.');
                for (const Point& p : linePixels(from, to))
                    if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height)
                        expected[static_cast<std::size_t>(p.y) * width + p.x] = '#';
                std::string art;
                for (int y = 0; y < height; ++y)
                    art += '\n' + expected.substr(static_cast<std::size_t>(y) * width, width);
                ASSERT_EQ(line(from, to), art) << from.x << "," << from.y << " to " << tx << "," << ty;
            }
        }
    }
}

// Such a line has billions of pixels; only the few on the bitmap are visited.
TEST_F(LineDrawing, FarEndsCostNothingOutsideTheBitmap)
{
    start(5, 4);
    EXPECT_EQ(line({INT_MIN, 2}, {INT_MAX, 2}), rows({".....", ".....", "#####", "....."}));
    EXPECT_EQ(line({-2'000'000'000, -2'000'000'000}, {2'000'000'000, 2'000'000'000}),
              rows({"#....", ".#...", "..#..", "...#."}));
    EXPECT_EQ(line({2'000'000'004, -2'000'000'000}, {-1'999'999'996, 2'000'000'000}),
              rows({"....#", "...#.", "..#..", ".#..."}));
    EXPECT_EQ(line({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 3}), rows({".....", ".....", ".....", "....."}));
}

} // namespace
} // namespace stukniecia
