#include "canvas/Bitmap.h"
#include "export/Yuv420Converter.h"

#include "tests/support/RandomSpans.h"
#include "tests/support/SpanWrite.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace stukniecia {
namespace {

// Planes of a picture of the given size, as the encoder's are: luma of
// twice its sides, chroma of its own.
struct Planes {
    Planes(int width, int height)
        : width(width), height(height), y(static_cast<std::size_t>(lumaWidth()) * Yuv420Converter::scale * height),
          u(static_cast<std::size_t>(width) * height), v(u.size())
    {
    }
    int lumaWidth() const { return Yuv420Converter::scale * width; }
    YuvPlanes view() { return {y.data(), lumaWidth(), u.data(), width, v.data(), width}; }
    int luma(int x, int row) const { return y[static_cast<std::size_t>(row) * lumaWidth() + x]; }
    int cb(int x, int row) const { return u[static_cast<std::size_t>(row) * width + x]; }
    int cr(int x, int row) const { return v[static_cast<std::size_t>(row) * width + x]; }

    int width;
    int height;
    std::vector<std::uint8_t> y, u, v;
};

Snapshot filled(int width, int height, Pixel pixel)
{
    Bitmap bitmap;
    bitmap.setSize(width, height, pixel);
    return bitmap.snapshot();
}

struct KnownColour {
    const char* name;
    Pixel pixel;
    int y, cb, cr;
};

void PrintTo(const KnownColour& c, std::ostream* os)
{
    *os << c.name;
}

// BT.709 in the limited range, worked out by hand from its coefficients.
class Yuv420KnownColours : public ::testing::TestWithParam<KnownColour> {};

TEST_P(Yuv420KnownColours, AreBt709InTheLimitedRange)
{
    const KnownColour& c = GetParam();
    Planes planes(1, 1);
    Yuv420Converter().convert(filled(1, 1, c.pixel), planes.view());
    EXPECT_EQ(planes.y, std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(c.y)));
    EXPECT_EQ(planes.cb(0, 0), c.cb);
    EXPECT_EQ(planes.cr(0, 0), c.cr);
}

INSTANTIATE_TEST_SUITE_P(Colours, Yuv420KnownColours,
                         ::testing::Values(KnownColour{"white", 0xFFFFFFFF, 235, 128, 128},
                                           KnownColour{"black", 0xFF000000, 16, 128, 128},
                                           KnownColour{"grey", 0xFF808080, 126, 128, 128},
                                           KnownColour{"red", 0xFFFF0000, 63, 102, 240},
                                           KnownColour{"green", 0xFF00FF00, 173, 42, 26},
                                           KnownColour{"blue", 0xFF0000FF, 32, 240, 118}),
                         [](const auto& info) { return std::string(info.param.name); });

// FFmpeg's own converter, told the same colours and to double the picture
// by repeating its pixels, agrees to the unit on every sample: each pixel
// its four luma samples and a chroma sample of its own colour, whatever its
// neighbours' (the colours here are random pixel by pixel).
TEST(Yuv420Converter, AgreesWithSwscaleDoublingPixelByPixel)
{
    constexpr int width = 64;
    constexpr int height = 32;
    Bitmap bitmap;
    bitmap.setSize(width, height, 0xFFFFFFFF);
    // The standard fixes minstd_rand's every output: the same colours on
    // every machine and library.
    std::minstd_rand colours(5);
    for (int y = 0; y < height; ++y) {
        Pixel* row = testing::writableSpan(bitmap, y, 0, width);
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | static_cast<Pixel>(colours() & 0xFFFFFF);
    }
    const Snapshot picture = bitmap.snapshot();
    Planes ours(width, height);
    Yuv420Converter().convert(picture, ours.view());

    Planes theirs(width, height);
    constexpr int scale = Yuv420Converter::scale;
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_BGR0, scale * width, scale * height, AV_PIX_FMT_YUV420P,
                                     SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
    ASSERT_NE(sws, nullptr);
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(sws, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    const auto* source = reinterpret_cast<const std::uint8_t*>(picture.bits());
    const int sourceStride = width * 4;
    std::uint8_t* destination[3] = {theirs.y.data(), theirs.u.data(), theirs.v.data()};
    const int strides[3] = {theirs.lumaWidth(), width, width};
    sws_scale(sws, &source, &sourceStride, 0, height, destination, strides);
    sws_freeContext(sws);

    for (int y = 0; y < scale * height; ++y)
        for (int x = 0; x < scale * width; ++x)
            ASSERT_NEAR(ours.luma(x, y), theirs.luma(x, y), 1) << x << "," << y;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_NEAR(ours.cb(x, y), theirs.cb(x, y), 1) << x << "," << y;
            ASSERT_NEAR(ours.cr(x, y), theirs.cr(x, y), 1) << x << "," << y;
        }
    }
}

// Converting only what each picture says changed gives exactly what a whole
// conversion of every picture gives, at odd sizes too.
class Yuv420Spans : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Yuv420Spans, MatchWholeConversions)
{
    const auto [width, height] = GetParam();
    Bitmap bitmap;
    bitmap.setSize(width, height, 0xFFFFFFFF);
    Planes following(width, height);
    Yuv420Converter converter;
    testing::RandomSpans spans(width, height, 99);
    for (int frame = 0; frame < 40; ++frame) {
        for (int span = 0; span < 3; ++span) {
            const auto [y, x0, x1] = spans.next();
            std::fill_n(testing::writableSpan(bitmap, y, x0, x1), x1 - x0, 0xFF000000u | (static_cast<Pixel>(frame) * 2654435761u));
        }
        const Snapshot picture = bitmap.snapshot();
        converter.convert(picture, following.view());
        Planes whole(width, height);
        Yuv420Converter().convert(picture, whole.view()); // a first picture: whole
        ASSERT_EQ(following.y, whole.y) << "frame " << frame;
        ASSERT_EQ(following.u, whole.u) << "frame " << frame;
        ASSERT_EQ(following.v, whole.v) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Yuv420Spans,
                         ::testing::Values(std::pair(16, 8), std::pair(17, 9), std::pair(13, 6), std::pair(1, 1)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "By" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace stukniecia
