#include "tests/render/SceneBitmapTestFixture.h"

namespace stukniecia {
namespace {

using testing::SceneDrawing;
using testing::greenGuest;
using testing::oliveGuest;
using testing::redGuest;

// Pixels of the picture that are neither background nor the guests' fill.
int outlinePixelsIn(const Snapshot& picture, Pixel outline)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == outline;
    return count;
}

TEST_F(SceneDrawing, FirstSimulationIsOnWhiteWithBlackOutlines)
{
    start();
    const int r = scene.promien;
    EXPECT_EQ(at(pictureWidth - 1, pictureHeight - 1), toPixel(clWhite));
    for (const RMan& man : scene.mans) {
        EXPECT_EQ(at(man.x, man.y), toPixel(static_cast<TColor>(man.color)));
        EXPECT_EQ(at(man.x - r, man.y), toPixel(clBlack));
        EXPECT_EQ(at(man.x, man.y - r), toPixel(clBlack));
    }
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const Pixel p = at(x, y);
            ASSERT_TRUE(p == toPixel(clWhite) || p == toPixel(clBlack) || p == toPixel(redGuest) ||
                        p == toPixel(greenGuest) || p == toPixel(oliveGuest))
                << "pixel " << x << "," << y;
        }
    }
}

// The last line of a run is the pair (N - 2, N - 1), so its colour is guest
// N - 2's; nothing resets the pen before the next start's circles.
TEST_F(SceneDrawing, LaterSimulationIsOutlinedInTheColourOfTheLastLine)
{
    start();
    runToTheEnd();
    const TColor lastLine = static_cast<TColor>(scene.mans[1].color);
    const RMan& lineFrom = scene.mans[1];
    const RMan& lineTo = scene.mans[2];
    ASSERT_EQ(at((lineFrom.x + lineTo.x) / 2, (lineFrom.y + lineTo.y) / 2), toPixel(lastLine));

    start();
    const int r = scene.promien;
    EXPECT_EQ(at(pictureWidth - 1, pictureHeight - 1), toPixel(clWhite));
    for (const RMan& man : scene.mans)
        EXPECT_EQ(at(man.x - r, man.y), toPixel(lastLine));
    EXPECT_EQ(outlinePixelsIn(bmp.snapshot(), toPixel(clBlack)), 0);
    // The lines of the previous run are gone.
    const RMan& from = scene.mans[0];
    const RMan& to = scene.mans[1];
    EXPECT_EQ(at((from.x + to.x) / 2, (from.y + to.y) / 2), toPixel(clWhite));
}

// No tick has set the brush back to white: the last circle's colour fills
// the next start's background.
TEST_F(SceneDrawing, StartBeforeTheFirstTickFillsWithTheLastGuestsColour)
{
    start();
    start();
    const TColor lastGuest = static_cast<TColor>(scene.mans.back().color);
    EXPECT_EQ(at(pictureWidth - 1, pictureHeight - 1), toPixel(lastGuest));
    EXPECT_EQ(at(0, 0), toPixel(lastGuest));
    EXPECT_EQ(at(scene.mans[0].x, scene.mans[0].y), toPixel(redGuest));
}

TEST_F(SceneDrawing, ResizeKeepsTheOldPicturesTopLeftAndFillsWithTheBrush)
{
    bmp.setSize(30, 20);
    EXPECT_EQ(bmp.width(), 30);
    EXPECT_EQ(bmp.height(), 20);
    EXPECT_EQ(at(29, 19), toPixel(clWhite));  // a bitmap never drawn on has a white brush

    start();  // leaves the brush in the last guest's colour
    const Snapshot before = shown;
    bmp.setSize(pictureWidth + 10, pictureHeight + 5);
    const TColor lastGuest = static_cast<TColor>(scene.mans.back().color);
    EXPECT_EQ(at(pictureWidth + 9, 0), toPixel(lastGuest));
    EXPECT_EQ(at(0, pictureHeight + 4), toPixel(lastGuest));
    EXPECT_TRUE(testing::sameBox(bmp.snapshot(), before, 0, 0, pictureWidth, pictureHeight));
}

} // namespace
} // namespace stukniecia
