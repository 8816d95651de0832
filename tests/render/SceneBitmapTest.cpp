#include "tests/render/SceneBitmapTestFixture.h"

#include <stdexcept>

namespace stukniecia {
namespace {

using testing::SceneDrawing;
using testing::greenGuest;
using testing::oliveGuest;
using testing::redGuest;
using testing::sameBox;

// The fill takes whatever brush the drawing before left: here the last
// guest's colour, which a start leaves. (That the captions after it are 15
// points shows in Captions below; the pen width it sets is state nothing
// draws with, outlines being one pixel wide whatever it says.)
TEST_F(SceneDrawing, PrepareFillsWithTheBrush)
{
    start();
    bmp.prepare();
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            ASSERT_EQ(at(x, y), toPixel(oliveGuest)) << x << "," << y;
}

TEST_F(SceneDrawing, GuestsAreCirclesOfTheirColourInTableOrder)
{
    scene.mans = {{50, 60, redGuest}, {60, 60, greenGuest}};
    start();
    const int r = scene.promien;
    EXPECT_EQ(at(50 - r, 60), toPixel(clBlack));  // the box's left and top edges are drawn
    EXPECT_EQ(at(50, 60 - r), toPixel(clBlack));
    EXPECT_EQ(at(50, 60 + r - 1), toPixel(clBlack));  // its right and bottom edges are not
    EXPECT_EQ(at(50, 60 + r), toPixel(clWhite));
    EXPECT_EQ(at(60 + r - 1, 60), toPixel(clBlack));
    EXPECT_EQ(at(60 + r, 60), toPixel(clWhite));
    EXPECT_EQ(at(50 - r + 2, 60), toPixel(redGuest));
    EXPECT_EQ(at(55, 60), toPixel(greenGuest));  // the later circle lies on top
}

TEST_F(SceneDrawing, AClinkIsALineFromTheFirstGuestStoppingShortOfTheSecond)
{
    start();
    ASSERT_EQ(tick(), ClinkOutcome::Clink);  // guests 0 and 1
    const RMan& from = scene.mans[0];
    const RMan& to = scene.mans[1];
    EXPECT_EQ(at((from.x + to.x) / 2, (from.y + to.y) / 2), toPixel(redGuest));
    EXPECT_EQ(at(to.x, to.y), toPixel(greenGuest));
}

TEST_F(SceneDrawing, TheCaptionHidesWhatLiesUnderItsCell)
{
    scene.mans[0] = {30, 22, redGuest};  // under the caption
    start();
    ASSERT_EQ(at(30, 22), toPixel(redGuest));
    tick();
    const int height = textCell("Stuknięcia: 1").height;
    for (int y = 10; y < 10 + height; ++y) {
        for (int x = 10; x < 10 + textCell("Stuknięcia: 1").width; ++x) {
            const Pixel p = at(x, y);
            ASSERT_TRUE((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF))
                << "pixel " << x << "," << y << " is not text on white";
        }
    }
}

// The caption, pixel by pixel, against the text written directly: on the
// last guest's colour, which a second start before any tick fills with, so
// that the white of its cell shows how far it reaches.
class Captions : public SceneDrawing,
                 public ::testing::WithParamInterface<std::tuple<bool, std::int32_t, std::string>> {};

TEST_P(Captions, TextAtTenTenWithTheCountInPlainDecimal)
{
    const auto& [final, count, text] = GetParam();
    start();
    start();
    scene.k = 0;
    scene.l = 1;
    scene.licznik = count;
    bmp.setBrushWhite();
    if (final)
        bmp.drawFinal(scene);
    else
        bmp.drawClink(scene);

    // Every row down to the caption's bottom, across the whole picture (the
    // guests and the line lie lower).
    EXPECT_TRUE(sameBox(bmp.snapshot(), captionAlone(text, oliveGuest), 0, 0, pictureWidth,
                        10 + textCell(text).height));
}

INSTANTIATE_TEST_SUITE_P(
    CountsAndTexts, Captions,
    ::testing::Values(std::make_tuple(false, 1, "Stuknięcia: 1"), std::make_tuple(false, 0, "Stuknięcia: 0"),
                      std::make_tuple(false, 1234567, "Stuknięcia: 1234567"),
                      std::make_tuple(false, -3, "Stuknięcia: -3"),
                      std::make_tuple(true, 3, "Koniec symulacji. Ilość stuknięć=3"),
                      std::make_tuple(true, 2147483647, "Koniec symulacji. Ilość stuknięć=2147483647")),
    [](const auto& info) {
        const std::int32_t count = std::get<1>(info.param);
        return (std::get<0>(info.param) ? "Final" : "Counter") +
               (count < 0 ? "Minus" + std::to_string(-count) : std::to_string(count));
    });

TEST_F(SceneDrawing, TheFinalCaptionShowsTheLastCountAndCoversTheCounter)
{
    start();
    runToTheEnd();
    EXPECT_EQ(scene.licznik, 3);
    const std::string counter = "Stuknięcia: 3";
    const std::string closing = "Koniec symulacji. Ilość stuknięć=3";
    ASSERT_GT(textCell(closing).width, textCell(counter).width);

    EXPECT_TRUE(sameBox(shown, captionAlone(closing), 10, 10, textCell(closing).width, textCell(closing).height));
}

TEST_F(SceneDrawing, AClinkOfAGuestNotAtTheTableIsRefused)
{
    start();
    scene.l = 3;
    EXPECT_THROW(bmp.drawClink(scene), std::out_of_range);
    scene.mans.clear();
    scene.k = scene.l = 0;
    EXPECT_THROW(bmp.drawClink(scene), std::out_of_range);
}

TEST_F(SceneDrawing, DrawingAfterAHandOverDoesNotShowUntilTheNext)
{
    start();
    const Snapshot atStart = shown;
    tick();
    const RMan& from = scene.mans[0];
    const RMan& to = scene.mans[1];
    const int midX = (from.x + to.x) / 2;
    const int midY = (from.y + to.y) / 2;
    EXPECT_EQ(atStart.pixel(midX, midY), toPixel(clWhite));
    EXPECT_EQ(atStart.pixel(12, 20), toPixel(clWhite));
    EXPECT_EQ(shown.pixel(midX, midY), toPixel(redGuest));
}

// The window drops each picture when it takes the next one, which lets the
// bitmap reuse that storage; every picture shown must still be exactly what a
// bitmap drawn without any hand-over held at that moment.
TEST_F(SceneDrawing, HandOversShowExactlyWhatWasDrawn)
{
    scene.mans.push_back({330, 60, 0x00FFFE});
    scene.mans.push_back({120, 170, 0x004000});
    SceneBitmap reference{std::make_unique<testing::PinnedFonts>()};
    Scene referenceScene = scene;
    start();
    reference.setSize(pictureWidth, pictureHeight);
    reference.prepare();
    reference.drawGuests(referenceScene);
    referenceScene.resetSequencer();
    ClinkOutcome outcome = ClinkOutcome::Clink;
    while (outcome == ClinkOutcome::Clink) {
        outcome = tick();
        reference.setBrushWhite();
        if (nextClink(referenceScene) == ClinkOutcome::Clink)
            reference.drawClink(referenceScene);
        else
            reference.drawFinal(referenceScene);
        ASSERT_TRUE(sameBox(shown, reference.snapshot(), 0, 0, pictureWidth, pictureHeight))
            << "after clink " << scene.licznik;
    }
}

} // namespace
} // namespace stukniecia
