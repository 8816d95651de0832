/*
 * Checks that a BmpBuffer reused from frame to frame holds the same bytes as a fresh writeBmp of
 * the same Snapshot, and that a Snapshot reports what changed since the one before. The frame
 * tests paint into a Bitmap, take a snapshot and encode it; the buffer lives through the whole
 * test, so leftovers of earlier frames would show in the comparison.
 */
#include "canvas/Bitmap.h"
#include "frames/BmpBuffer.h"
#include "frames/BmpFile.h"
#include "tests/support/SpanWrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace stukniecia {
namespace {

// The reference to compare with: nothing is carried over between calls. The sink returns true
// because false would stop the writer.
std::vector<std::uint8_t> wholeFile(const Snapshot& picture)
{
    std::vector<std::uint8_t> bytes;
    writeBmp(picture, [&bytes](const std::uint8_t* data, std::size_t size) {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    });
    return bytes;
}

std::vector<std::uint8_t> bytesOf(const BmpBuffer& buffer)
{
    return {buffer.data(), buffer.data() + buffer.size()};
}

// Paints columns x0 up to but not including x1 of row y.
void paint(Bitmap& bitmap, int y, int x0, int x1, TColor colour)
{
    std::fill_n(testing::writableSpan(bitmap, y, x0, x1), x1 - x0, toPixel(colour));
}

// Frames encoded one after another must each come out as the whole picture
// would, whichever of them the buffer saw: catching up by spans must never
// leave a pixel of an older frame behind.
class BmpBufferFrames : public ::testing::Test {
protected:
    BmpBufferFrames() { bitmap.setSize(7, 5, toPixel(clWhite)); }

    void expectEncodes(const Snapshot& picture)
    {
        ASSERT_TRUE(buffer.encode(picture));
        EXPECT_EQ(bytesOf(buffer), wholeFile(picture));
    }

    Bitmap bitmap;
    BmpBuffer buffer;
};

TEST_F(BmpBufferFrames, EachFrameOfARunComesOutWhole)
{
    Snapshot shown = bitmap.snapshot();
    expectEncodes(shown);
    for (int tick = 0; tick < 6; ++tick) {
        // Six ticks over five rows: tick 5 comes back to row 0 and paints columns 5 and 6, the
        // last of the seven, so one row changes twice at different places.
        paint(bitmap, tick % 5, tick, tick + 2, 0x0000FF + static_cast<TColor>(tick));
        const std::uint64_t before = shown.serial();
        shown = bitmap.snapshot();
        // Makes sure the run is unbroken, the case in which spans alone are enough to catch up.
        ASSERT_TRUE(shown.follows(before));
        expectEncodes(shown);
    }
}

TEST_F(BmpBufferFrames, FramesItDidNotSeeAreCaughtUpWhole)
{
    expectEncodes(bitmap.snapshot());
    // Row 1 changes in a frame the buffer never gets. Copying only the spans of the last snapshot,
    // which is about row 3, would leave row 1 white.
    paint(bitmap, 1, 0, 7, 0x00FF00);
    Snapshot skipped = bitmap.snapshot(); // saving was off for this one
    paint(bitmap, 3, 2, 4, 0xFF0000);
    expectEncodes(bitmap.snapshot());
}

TEST_F(BmpBufferFrames, SameFrameTwiceAndAnotherBitmapsFrame)
{
    paint(bitmap, 0, 0, 7, 0x123456);
    const Snapshot shown = bitmap.snapshot();
    expectEncodes(shown);
    expectEncodes(shown);

    Bitmap other;
    other.setSize(7, 5, toPixel(clBlack));
    // Same size but another bitmap, so the size cannot tell them apart; going back to `shown` must
    // leave no black either.
    expectEncodes(other.snapshot());
    expectEncodes(shown);
}

TEST_F(BmpBufferFrames, ResizedPictureIsEncodedWhole)
{
    const Snapshot before = bitmap.snapshot();
    expectEncodes(before);
    // The file shrinks from 54 + 4*7*5 = 194 bytes to 54 + 4*9*3 = 162, and the rows move.
    bitmap.setSize(9, 3, toPixel(0x00FFFF));
    EXPECT_FALSE(bitmap.snapshot().follows(before.serial()));
    paint(bitmap, 2, 8, 9, 0x0000FF);
    expectEncodes(bitmap.snapshot());
}

TEST(BitmapHandOver, TellsWhatChangedSinceThePreviousHandOver)
{
    Bitmap bitmap;
    bitmap.setSize(6, 4, toPixel(clWhite));
    const Snapshot first = bitmap.snapshot();
    EXPECT_FALSE(first.follows(first.serial() - 1)) << "nothing to compare the first picture of a size with";

    paint(bitmap, 2, 1, 3, clBlack);
    paint(bitmap, 2, 4, 5, clBlack);
    paint(bitmap, 0, 5, 6, clBlack);
    const Snapshot second = bitmap.snapshot();
    EXPECT_GT(second.serial(), first.serial());
    ASSERT_TRUE(second.follows(first.serial()));
    // Every painted pixel, in the painted rows only.
    std::set<std::pair<int, int>> covered;
    second.forEachChangedSpan([&covered](const RowSpan& s) {
        for (int x = s.begin; x < s.end; ++x)
            covered.insert({x, s.y});
    });
    for (const auto& pixel : {std::pair{1, 2}, {2, 2}, {4, 2}, {5, 0}})
        EXPECT_TRUE(covered.contains(pixel)) << pixel.first << "," << pixel.second;
    // Spans may cover more than was painted: column 3 of row 2 is allowed, though it lies between
    // the two painted runs. Only untouched rows, 1 and 3, are refused.
    for (const auto& [x, y] : covered)
        EXPECT_TRUE(y == 0 || y == 2) << x << "," << y;
}

} // namespace
} // namespace stukniecia
