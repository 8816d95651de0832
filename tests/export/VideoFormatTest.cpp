/*
 * Checks how a path picks a video format, what is said of a format the installed FFmpeg cannot
 * write, and the arithmetic from seconds and frame rates to frame counts and GIF delays. The path
 * cases share one parameterised test, fed by a table in which a null encoder marks a path to
 * refuse. The availability tests hand VideoEncoder::unavailable either the program's own formats
 * or made-up ones and compare its answer. The number tests give rates as numerator and
 * denominator, so {2997, 100} is 29.97 frames a second.
 */
#include "export/VideoCodec.h"
#include "export/VideoEncoder.h"
#include "export/VideoFormat.h"
#include "export/VideoOutput.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

struct ExtensionCase {
    const char* name;
    const char* path;
    const char* encoder; // null when refused
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside ExtensionCase;
// without it a failure would show the struct's raw bytes.
void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << '"' << c.path << '"';
}

class VideoFormatFor : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(VideoFormatFor, TakesTheContainerFromTheExtension)
{
    const ExtensionCase& c = GetParam();
    const VideoFormat* format = videoFormatFor(c.path);
    if (!c.encoder) {
        EXPECT_EQ(format, nullptr) << c.path;
        return;
    }
    // An assertion that ends the test, as the next line reads through the pointer.
    ASSERT_NE(format, nullptr) << c.path;
    EXPECT_EQ(format->encoder, c.encoder);
}

// The extension is what follows the last point of the last path component, in either case:
// "film.v2.mkv" gives Matroska, while "dir.mp4/film" has none. The names become test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, VideoFormatFor,
                         ::testing::Values(ExtensionCase{"Mp4", "x.mp4", "libx264"},
                                           ExtensionCase{"WebmInAFolder", "a/b/x.webm", "libvpx-vp9"},
                                           ExtensionCase{"Mkv", "x.mkv", "ffv1"},
                                           ExtensionCase{"UpperCase", "X.MP4", "libx264"},
                                           ExtensionCase{"Gif", "x.gif", "gif"},
                                           ExtensionCase{"TwoPoints", "film.v2.mkv", "ffv1"},
                                           ExtensionCase{"NoVideo", "x.avi", nullptr},
                                           ExtensionCase{"NoExtension", "x", nullptr},
                                           ExtensionCase{"AFolder", "x.mp4/", nullptr},
                                           ExtensionCase{"InAFolderNamedAsAVideo", "dir.mp4/film", nullptr},
                                           ExtensionCase{"Empty", "", nullptr},
                                           ExtensionCase{"ExtensionAfterTheVideos", "x.mp4.bak", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// scripts/setup installs Debian's libraries, which have all four.
TEST(VideoEncoderAvailability, InstalledLibrariesServeEveryFormat)
{
    for (const VideoFormat& format : videoFormats())
        EXPECT_EQ(VideoEncoder::unavailable(format), std::nullopt) << format.extension;
}

TEST(VideoEncoderAvailability, NamesWhatIsMissing)
{
    // Each made-up format has one thing wrong, so that its own message is the one reached. The
    // last pairs a muxer and an encoder that both exist but do not go together.
    const VideoFormat noEncoder{".mp4", "mp4", "no-such-encoder", VideoCodec::h264, ""};
    EXPECT_EQ(VideoEncoder::unavailable(noEncoder),
              "Zainstalowane biblioteki FFmpeg nie zapiszą filmu .mp4: brak kodera no-such-encoder.");
    const VideoFormat noMuxer{".xyz", "no-such-muxer", "libx264", VideoCodec::h264, ""};
    EXPECT_EQ(VideoEncoder::unavailable(noMuxer),
              "Zainstalowane biblioteki FFmpeg nie zapiszą filmu .xyz: brak formatu no-such-muxer.");
    const VideoFormat wrongContainer{".webm", "webm", "libx264", VideoCodec::h264, ""};
    EXPECT_EQ(VideoEncoder::unavailable(wrongContainer),
              "Zainstalowane biblioteki FFmpeg nie zapiszą filmu .webm: format webm nie przyjmuje kodeka libx264.");
}

TEST(VideoLead, IsTheSecondsAtTheFrameRateAndNoneForZero)
{
    EXPECT_EQ(VideoOutput::leadFrames(1, {30, 1}), 30);
    EXPECT_EQ(VideoOutput::leadFrames(0, {30, 1}), 0);
    // 0.5 s × 29.97 = 14.985, rounded to 15.
    EXPECT_EQ(VideoOutput::leadFrames(0.5, {2997, 100}), 15);
}

// GIF counts time in hundredths of a second only.
TEST(GifFrameDelay, IsTheNearestHundredthAndAtLeastTwo)
{
    EXPECT_EQ(gifFrameDelay({30, 1}), 3);   // 33.3 frames/s
    EXPECT_EQ(gifFrameDelay({25, 1}), 4);
    EXPECT_EQ(gifFrameDelay({10, 1}), 10);
    EXPECT_EQ(gifFrameDelay({2997, 100}), 3);
    EXPECT_EQ(gifFrameDelay({60, 1}), 2);   // 1.7 would be shown as 10 by many browsers
    EXPECT_EQ(gifFrameDelay({1000, 1}), 2);
    // One frame lasts 1000 / 2 = 500 s, which is 50000 hundredths.
    EXPECT_EQ(gifFrameDelay({2, 1000}), 50000);
    EXPECT_GT(gifFrameDelay({1, 1000}), longestGifFrameDelay) << "more than a GIF holds, not cut to it";
}

TEST(VideoHold, IsTheSecondsAtTheFrameRateAndAtLeastOneFrame)
{
    EXPECT_EQ(VideoOutput::holdFrames(3, {30, 1}), 90);
    EXPECT_EQ(VideoOutput::holdFrames(0, {30, 1}), 1);
    // 0.01 s × 30 = 0.3 would round to no frame; a hold is raised to one, where a lead of zero
    // stays zero.
    EXPECT_EQ(VideoOutput::holdFrames(0.01, {30, 1}), 1);
    EXPECT_EQ(VideoOutput::holdFrames(2.5, {2997, 100}), 75);
    EXPECT_EQ(VideoOutput::holdFrames(1, {25, 2}), 13); // 12.5 rounds away from zero
}

} // namespace
} // namespace stukniecia
