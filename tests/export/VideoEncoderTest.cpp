#include "canvas/Bitmap.h"
#include "export/VideoEncoder.h"
#include "failure/Failure.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/SpanWrite.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace stukniecia::testing {
namespace {

// A setting the muxer does not take would give a file other than the one
// its format promises: the video is refused, named, before a frame.
TEST(VideoEncoderOptions, ASettingTheMuxerDoesNotTakeFailsTheVideo)
{
    TemporaryFolder folder;
    const std::string path = folder / "x.mkv";
    VideoFormat format = *videoFormatFor(path);
    format.muxerOptions = "no_such_setting=1";
    try {
        VideoEncoder encoder(path, format, 16, 16, FrameRate{10, 1});
        ADD_FAILURE() << "opened";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(),
                     ("Nie zapisano filmu " + path + ": format matroska nie przyjął ustawienia no_such_setting=1.")
                         .c_str());
    }
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

constexpr int lineWidth = 48;
constexpr int lineHeight = 32;

// One-pixel lines of guests' kinds of colours on white: a row of blue, a
// column of red, two diagonals, green and purple, apart from each
// other. `onLine` is told each line pixel and its colour.
Snapshot linesPicture(const std::function<void(int x, int y, Pixel colour)>& onLine = {})
{
    Bitmap bitmap;
    bitmap.setSize(lineWidth, lineHeight, 0xFFFFFFFF);
    const auto put = [&](int x, int y, Pixel colour) {
        *writableSpan(bitmap, y, x, x + 1) = colour;
        if (onLine)
            onLine(x, y, colour);
    };
    for (int x = 4; x < 44; ++x)
        put(x, 5, 0xFF0000FF);
    for (int y = 9; y < 30; ++y)
        put(6, y, 0xFFFF0000);
    for (int i = 0; i < 20; ++i) {
        put(12 + i, 9 + i, 0xFF00A000);
        put(22 + i, 9 + i, 0xFF8000FF);
    }
    return bitmap.snapshot();
}

int channelDifference(Pixel a, Pixel b)
{
    int most = 0;
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// The lossy videos keep a one-pixel line's colour, pixel by pixel, shown at
// the picture's size: within the encoders' rounding (up to 28 per channel
// here), where 4:2:0 at the picture's size would give each 2×2 pixels one
// colour, half the line's and half white's (some 170 off).
class VideoEncoderLines : public ::testing::TestWithParam<const char*> {};

TEST_P(VideoEncoderLines, KeepEveryLinePixelsColour)
{
    TemporaryFolder folder;
    const std::string path = folder / GetParam();
    const Snapshot picture = linesPicture();
    {
        VideoEncoder encoder(path, *videoFormatFor(path), lineWidth, lineHeight, FrameRate{10, 1});
        for (int frame = 0; frame < 3; ++frame)
            encoder.encode(picture);
        encoder.finish();
    }
    int frames = 0;
    const auto facts = probeVideo(path, [&](const AVFrame& frame) {
        ++frames;
        const std::vector<Pixel> shown = shownAt(frame, lineWidth, lineHeight);
        ASSERT_FALSE(shown.empty());
        linesPicture([&](int x, int y, Pixel colour) {
            const Pixel decoded = shown[static_cast<std::size_t>(y) * lineWidth + x];
            EXPECT_LE(channelDifference(decoded, colour), 40)
                << "frame " << frames << " at " << x << "," << y << ": " << std::hex << (decoded & 0xFFFFFF)
                << " for " << (colour & 0xFFFFFF);
        });
    });
    ASSERT_TRUE(facts);
    EXPECT_EQ(frames, 3);
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoEncoderLines, ::testing::Values("x.mp4", "x.webm"),
                         [](const auto& info) { return std::string(info.param).substr(2); });

} // namespace
} // namespace stukniecia::testing
