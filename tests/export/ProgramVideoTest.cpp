#include "canvas/TahomaFaces.h"
#include "render/RunDrawing.h"
#include "tests/export/support/FileContents.h"
#include "tests/export/support/FrameFileChecks.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/TemporaryFolder.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace stukniecia::testing {
namespace {

constexpr std::uint64_t seed = 7;
constexpr int guests = 4;     // 6 clinks
constexpr int leadFrames = 3; // 0.3 s at 10 frames per second
constexpr int holdFrames = 5; // 0.5 s
constexpr int frameCount = leadFrames + 6 + holdFrames;

// The pictures of the run, as the export draws them: the seated guests once
// per frame of the lead, each clink, then the final caption once per frame
// of the hold.
struct RunPictures {
    std::vector<Snapshot> frames;
    Scene scene;
};

RunPictures drawRun()
{
    registerTahomaFaces(); // as the program does
    RunDrawing drawing(guests, seed);
    RunPictures run;
    run.frames.insert(run.frames.end(), leadFrames, drawing.picture());
    while (!drawing.drawTick())
        run.frames.push_back(drawing.picture());
    run.frames.insert(run.frames.end(), holdFrames, drawing.picture());
    run.scene = drawing.scene();
    return run;
}

std::optional<VideoFacts> exportVideo(const TemporaryFolder& folder, const std::string& name,
                                      const std::function<void(const AVFrame&)>& onFrame = {})
{
    const ProgramResult result = runProgram({"--guests", std::to_string(guests), "--seed", std::to_string(seed),
                                             "--fps", "10", "--lead", "0.3", "--hold", "0.5", "--video",
                                             folder / name});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.files(), std::vector<std::string>{name}); // no temporary file left
    return probeVideo(folder / name, onFrame);
}

struct ContainerCase {
    const char* file;
    const char* container;
    const char* codec;
    int scale; // of the frames' sides over the picture's
};

void PrintTo(const ContainerCase& c, std::ostream* os)
{
    *os << c.file;
}

class ProgramVideo : public ::testing::TestWithParam<ContainerCase> {};

// Read back as a player reads it: a frame per clink and per frame of the
// hold, the picture's size (doubled for 4:2:0, which keeps a colour per
// picture pixel so), and a duration of those frames at the frame rate.
TEST_P(ProgramVideo, PlaysEveryFrameAtItsRate)
{
    TemporaryFolder folder;
    const auto facts = exportVideo(folder, GetParam().file);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->container.find(GetParam().container), 0u) << facts->container;
    EXPECT_EQ(facts->codec, GetParam().codec);
    EXPECT_EQ(facts->frames, frameCount);
    EXPECT_EQ(facts->width, 1280 * GetParam().scale);
    EXPECT_EQ(facts->height, 1024 * GetParam().scale);
    EXPECT_NEAR(facts->duration, frameCount / 10.0, 0.011);
    EXPECT_DOUBLE_EQ(facts->frameRate, 10.0);
}

INSTANTIATE_TEST_SUITE_P(Containers, ProgramVideo,
                         ::testing::Values(ContainerCase{"film.mp4", "mov", "h264", 2},
                                           ContainerCase{"film.webm", "matroska", "vp9", 2},
                                           ContainerCase{"film.mkv", "matroska", "ffv1", 1},
                                           ContainerCase{"film.gif", "gif", "gif", 1}),
                         [](const auto& info) { return std::string(info.param.codec); });

// A browser plays an MP4 as it loads only when the index comes first.
TEST(ProgramVideoMp4, HasItsIndexBeforeItsMedia)
{
    TemporaryFolder folder;
    ASSERT_TRUE(exportVideo(folder, "film.mp4"));
    const std::string bytes = fileContents(folder / "film.mp4");
    const std::size_t moov = bytes.find("moov");
    const std::size_t mdat = bytes.find("mdat");
    ASSERT_NE(moov, std::string::npos);
    ASSERT_NE(mdat, std::string::npos);
    EXPECT_LT(moov, mdat);
}

// FFV1 is lossless, and so is a GIF whose run has 256 colours or fewer:
// every decoded frame is its picture, pixel for pixel; the first ones are
// the seated guests alone.
class ProgramVideoExact : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramVideoExact, EveryFrameIsItsPicture)
{
    const RunPictures run = drawRun();
    TemporaryFolder folder;
    std::size_t index = 0;
    const auto facts = exportVideo(folder, GetParam(), [&](const AVFrame& frame) {
        ASSERT_LT(index, run.frames.size());
        const Snapshot& picture = run.frames[index];
        ASSERT_TRUE(frame.format == AV_PIX_FMT_BGR0 || frame.format == AV_PIX_FMT_BGRA)
            << av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame.format));
        for (int y = 0; y < picture.height(); ++y) {
            const auto* decoded = reinterpret_cast<const Pixel*>(frame.data[0] + y * frame.linesize[0]);
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(decoded[x] & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF)
                    << "frame " << index << " at " << x << "," << y;
        }
        ++index;
    });
    ASSERT_TRUE(facts);
    EXPECT_EQ(index, run.frames.size());
}

INSTANTIATE_TEST_SUITE_P(Formats, ProgramVideoExact, ::testing::Values("film.mkv", "film.gif"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

// A GIF's global colour table, from its header: 0x00RRGGBB words.
std::vector<std::uint32_t> gifGlobalPalette(const std::string& bytes)
{
    std::vector<std::uint32_t> palette;
    if (bytes.size() < 13 || bytes.compare(0, 6, "GIF89a") != 0 || !(bytes[10] & 0x80))
        return palette;
    const std::size_t entries = std::size_t{2} << (bytes[10] & 7);
    for (std::size_t i = 0; i < entries && 13 + 3 * i + 2 < bytes.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[13 + 3 * i + k]); };
        palette.push_back(std::uint32_t{byte(0)} << 16 | std::uint32_t{byte(1)} << 8 | byte(2));
    }
    return palette;
}

// 30 guests with their captions have more colours than a GIF holds: the
// palette the GIF starts with keeps the guests', white and black. Looping
// forever, and at the default pace a small share of the BMP frames' bytes.
TEST(ProgramVideoGif, KeepsTheGuestsColoursLoopsAndStaysSmall)
{
    TemporaryFolder folder;
    const std::string gif = folder / "film.gif";
    const ProgramResult result = runProgram({"--guests", "30", "--seed", "7", "--video", gif});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string bytes = fileContents(gif);
    const std::vector<std::uint32_t> palette = gifGlobalPalette(bytes);
    ASSERT_EQ(palette.size(), 256u);
    registerTahomaFaces();
    const RunDrawing drawing(30, 7);
    for (const RMan& man : drawing.scene().mans) {
        const std::uint32_t colour = toPixel(static_cast<TColor>(man.color)) & 0xFFFFFF;
        EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end()) << std::hex << colour;
    }
    for (const std::uint32_t colour : {0x000000u, 0xFFFFFFu})
        EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end()) << std::hex << colour;
    // NETSCAPE2.0, a sub-block of 3 bytes: 1, then the loop count 0 (forever).
    EXPECT_NE(bytes.find(std::string("NETSCAPE2.0\x03\x01\x00\x00", 15)), std::string::npos);
    const auto facts = probeVideo(gif);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->frames, 30 + 435 + 90);
    EXPECT_NEAR(facts->duration, facts->frames * 0.03, 0.011); // 3 hundredths a frame at 30 frames/s
    const double bmpBytes = 435.0 * frameFileSize;
    EXPECT_LE(static_cast<double>(bytes.size()), 0.02 * bmpBytes);
}

// Where a run has more colours than a GIF's 256, its frames still decode to
// their pictures, pixel for pixel: the seated guests for the lead, each
// clink, the final caption for the hold, the run drawn again in step with
// the decoder.
class ProgramVideoGifExact : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ProgramVideoGifExact, EveryFrameIsItsPicture)
{
    constexpr int manyGuests = 30;
    constexpr int lead = 3; // 0.1 s at 30 frames per second
    TemporaryFolder folder;
    const std::string gif = folder / "film.gif";
    const ProgramResult result = runProgram({"--guests", std::to_string(manyGuests), "--seed",
                                             std::to_string(GetParam()), "--lead", "0.1", "--hold", "0.1",
                                             "--video", gif, "--quiet"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    registerTahomaFaces();
    RunDrawing drawing(manyGuests, GetParam());
    int index = 0;
    int wrongFrames = 0;
    bool final = false;
    const auto facts = probeVideo(gif, [&](const AVFrame& frame) {
        if (index++ >= lead && !final)
            final = drawing.drawTick();
        const Snapshot& picture = drawing.picture();
        ASSERT_EQ(frame.width, picture.width());
        ASSERT_EQ(frame.height, picture.height());
        for (int y = 0; y < picture.height(); ++y) {
            const auto* decoded = reinterpret_cast<const Pixel*>(frame.data[0] + y * frame.linesize[0]);
            const Pixel* row = picture.row(y);
            const int x = static_cast<int>(
                std::mismatch(row, row + picture.width(), decoded,
                              [](Pixel a, Pixel b) { return ((a ^ b) & 0xFFFFFF) == 0; }).first -
                row);
            if (x < picture.width()) {
                if (++wrongFrames <= 5)
                    ADD_FAILURE() << "frame " << index - 1 << " at " << x << "," << y << ": " << std::hex
                                  << (decoded[x] & 0xFFFFFF) << " for " << (row[x] & 0xFFFFFF);
                break;
            }
        }
    });
    ASSERT_TRUE(facts);
    EXPECT_EQ(wrongFrames, 0);
    EXPECT_TRUE(final);
    EXPECT_EQ(index, lead + 435 + 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProgramVideoGifExact, ::testing::Values(7u, 1u, 2u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The lossy videos, decoded as their tags say (BT.709, limited range), give
// back the picture's colours when shown at its size: white stays white,
// and each guest's circle its colour, within the encoder's rounding.
class ProgramVideoColours : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramVideoColours, AreThePicturesColours)
{
    const RunPictures run = drawRun();
    TemporaryFolder folder;
    int decodedFrames = 0;
    const auto facts = exportVideo(folder, GetParam(), [&](const AVFrame& frame) {
        if (decodedFrames++ != 0)
            return;
        ASSERT_EQ(frame.colorspace, AVCOL_SPC_BT709);
        ASSERT_EQ(frame.color_range, AVCOL_RANGE_MPEG);
        const Snapshot& picture = run.frames[0];
        const std::vector<Pixel> rgb = shownAt(frame, picture.width(), picture.height());
        ASSERT_FALSE(rgb.empty());
        const auto near = [](Pixel a, Pixel b, int tolerance) {
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
                    tolerance)
                    return false;
            return true;
        };
        const Pixel white = rgb[static_cast<std::size_t>(600) * picture.width() + 5];
        EXPECT_TRUE(near(white, 0xFFFFFFFF, 2)) << std::hex << white;
        // The first frame shows the guests alone; the circles of those no
        // early line crosses are whole.
        for (std::size_t g = 2; g < run.scene.mans.size(); ++g) {
            const RMan& man = run.scene.mans[g];
            const Pixel expected = picture.pixel(man.x, man.y);
            const Pixel decoded = rgb[static_cast<std::size_t>(man.y) * picture.width() + man.x];
            EXPECT_TRUE(near(decoded, expected, 6)) << "guest " << g << ": " << std::hex << decoded << " for "
                                                     << expected;
        }
    });
    ASSERT_TRUE(facts);
}

INSTANTIATE_TEST_SUITE_P(Codecs, ProgramVideoColours, ::testing::Values("film.mp4", "film.webm"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

} // namespace
} // namespace stukniecia::testing
