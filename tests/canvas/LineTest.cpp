/*
 * Checks which pixels Canvas::LineTo leaves in a bitmap. A line runs from the current position,
 * omits its end point and makes that end the next start. The tests draw through one canvas and
 * compare the result with hand-drawn pixel art or with linePixels(), which works out the same
 * pixels without any clipping. The hand-over test instead takes a snapshot on either side of a
 * line and compares the changes it names with the pixels found by scanning the bitmap.
 */
#include "canvas/Canvas.h"

#include "tests/support/PinnedFont.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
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

    // Wipes the bitmap first, so the picture shows this line alone and one test can draw many in
    // turn.
    std::string line(Point from, Point to)
    {
        canvas.FillRect(canvas.ClipRect());
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
        return pixelArt(bitmap, legend);
    }

    // Members are built in this order: the canvas takes the bitmap and the fonts, so it has to
    // come after both.
    testing::PinnedFonts fonts;
    Bitmap bitmap;
    Canvas canvas{bitmap, fonts};
};

TEST_F(LineDrawing, EndPointIsLeftOut)
{
    start(5, 3);
    // Here y moves 2 over 4 steps of x; halves round up, so the offsets are 0, 1, 1, 2 and the
    // pixels (0,0), (1,1), (2,1), (3,2).
    EXPECT_EQ(line({0, 0}, {4, 2}), rows({"#....", ".##..", "...#."}));
    EXPECT_EQ(line({4, 2}, {0, 0}), rows({".#...", "..##.", "....#"}));
    EXPECT_EQ(line({1, 0}, {1, 3}), rows({".#...", ".#...", ".#..."}));
    EXPECT_EQ(line({4, 1}, {0, 1}), rows({".....", ".####", "....."}));
    EXPECT_EQ(line({0, 0}, {3, 3}), rows({"#....", ".#...", "..#.."}));
    // A line without length has only its end point, which is left out, so nothing is drawn.
    EXPECT_EQ(line({2, 2}, {2, 2}), rows({".....", ".....", "....."}));
}

TEST_F(LineDrawing, TheEndBecomesTheCurrentPosition)
{
    start(4, 4);
    canvas.MoveTo(3, 1);
    canvas.LineTo(0, 1);
    canvas.LineTo(0, 3);
    canvas.LineTo(-50, 900);
    // Each corner is missing from the line that ends there and drawn by the one that starts there.
    // The last line adds only its start, (0,3).
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"....", "####", "#...", "#..."}));
    // An end far off the bitmap is kept as it is: the next line starts there.
    canvas.FillRect(canvas.ClipRect());
    // Runs wholly left of the bitmap and draws nothing; it only moves the position to (-50, 2).
    canvas.LineTo(-50, 2);
    canvas.LineTo(4, 2);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"....", "....", "####", "...."}));
}

// The rule itself, one pixel at a time.
std::vector<Point> linePixels(Point from, Point to)
{
    // Widened before subtracting, since the difference of two ints can overflow an int.
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // One pixel for each step along the longer side. With equal ends n is 0, the loop is skipped
    // and nothing is divided by it.
    const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    std::vector<Point> pixels;
    for (std::int64_t i = 0; i < n; ++i) {
        // i·a/n rounded to the nearest whole, halves up. The sign is applied afterwards, so halves
        // go away from the start in every direction: from (4,2) to (0,0), step 1 has offset 1 and
        // gives (3,1).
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
                // Puts a newline before each row, the form in which line() returns its picture.
                std::string art;
                for (int y = 0; y < height; ++y)
                    art += '\n' + expected.substr(static_cast<std::size_t>(y) * width, width);
                ASSERT_EQ(line(from, to), art) << from.x << "," << from.y << " to " << tx << "," << ty;
            }
        }
    }
}

// A line's hand-over names exactly the pixels it drew, and its box is the
// box around them: whoever follows the pictures copies no more and no less.
TEST_F(LineDrawing, TheHandOverNamesExactlyTheLinesPixels)
{
    constexpr int width = 11;
    constexpr int height = 8;
    start(width, height);
    const Point starts[] = {{5, 4}, {0, 0}, {-7, 6}, {13, -3}, {-40, -33}};
    for (const Point& from : starts) {
        for (int tx = -12; tx <= 24; tx += 3) {
            for (int ty = -10; ty <= 20; ty += 3) {
                canvas.FillRect(canvas.ClipRect());
                // Taken after the wipe, so that the next snapshot's changes hold the line and not
                // the wipe.
                const Snapshot before = bitmap.snapshot();
                canvas.MoveTo(from.x, from.y);
                canvas.LineTo(tx, ty);
                const Snapshot after = bitmap.snapshot();
                // The changes are relative to the snapshot just before, so they can be checked
                // against the line only if this one directly follows.
                ASSERT_TRUE(after.follows(before.serial()));

                std::set<std::pair<int, int>> drawn;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        if (after.pixel(x, y) == toPixel(penColour))
                            drawn.insert({x, y});
                std::set<std::pair<int, int>> named;
                Rect box{width, height, 0, 0};
                // Each area overwrites box, so the check below passes only if the area visited
                // last bounds the whole line.
                after.forEachChangedArea([&](const ChangedArea& area) {
                    box = area.bounds;
                    area.forEachSpan([&](const RowSpan& s) {
                        for (int x = s.begin; x < s.end; ++x)
                            named.insert({x, s.y});
                    });
                });
                ASSERT_EQ(named, drawn) << from.x << "," << from.y << " to " << tx << "," << ty;
                // A line that misses the bitmap has no box to compare; its named set must still be
                // empty.
                if (!drawn.empty()) {
                    // Starts inside out so that the first pixel sets all four sides. Right and
                    // bottom lie one past the last pixel: (3,2) alone gives {3, 2, 4, 3}.
                    Rect around{width, height, 0, 0};
                    for (const auto& [x, y] : drawn)
                        around = {std::min(around.left, x), std::min(around.top, y), std::max(around.right, x + 1),
                                  std::max(around.bottom, y + 1)};
                    ASSERT_EQ(box, around) << from.x << "," << from.y << " to " << tx << "," << ty;
                }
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
    // x + y is 4 all along this line, so it crosses the bitmap from (4,0) to (1,3).
    EXPECT_EQ(line({2'000'000'004, -2'000'000'000}, {-1'999'999'996, 2'000'000'000}),
              rows({"....#", "...#.", "..#..", ".#..."}));
    EXPECT_EQ(line({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 3}), rows({".....", ".....", ".....", "....."}));
}

} // namespace
} // namespace stukniecia
