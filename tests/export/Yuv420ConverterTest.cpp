#include "Bitmap.h"
#include "Yuv420Converter.h"

#include "RandomSpans.h"
#include "SpanWrite.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace stukniecia {
namespace {

// Planes of a picture of the given size, padded as the encoder's are.
struct Planes {
    Planes(int width, int height)
        : width(Yuv420Converter::paddedSide(width)), height(Yuv420Converter::paddedSide(height)),
          y(static_cast<std::size_t>(this->width) * this->height),
          u(static_cast<std::size_t>(this->width / 2) * (this->height / 2)), v(u.size())
    {
    }
    YuvPlanes view() { return {y.data(), width, u.data(), width / 2, v.data(), width / 2}; }
    int luma(int x, int row) const { return y[static_cast<std::size_t>(row) * width + x]; }
    int cb(int x, int row) const { return u[static_cast<std::size_t>(row) * (width / 2) + x]; }
    int cr(int x, int row) const { return v[static_cast<std::size_t>(row) * (width / 2) + x]; }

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
    Planes planes(2, 2);
    Yuv420Converter().convert(filled(2, 2, c.pixel), planes.view());
    EXPECT_EQ(planes.luma(1, 1), c.y);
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

// FFmpeg's own converter, told the same colours, agrees: luma to the unit
// everywhere, chroma at the middle of each block of one colour (its filter
// reaches into the neighbouring blocks near their edges).
TEST(Yuv420Converter, AgreesWithSwscaleOnBt709LimitedRange)
{
    constexpr int width = 128;
    constexpr int height = 64;
    constexpr int block = 16;
    Bitmap bitmap;
    bitmap.setSize(width, height, 0xFFFFFFFF);
    // The standard fixes minstd_rand's every output: the same colours on
    // every machine and library.
    std::minstd_rand colours(5);
    for (int by = 0; by < height; by += block) {
        for (int bx = 0; bx < width; bx += block) {
            const Pixel colour = 0xFF000000u | static_cast<Pixel>(colours() & 0xFFFFFF);
            for (int y = by; y < by + block; ++y)
                std::fill_n(testing::writableSpan(bitmap, y, bx, bx + block), block, colour);
        }
    }
    const Snapshot picture = bitmap.snapshot();
    Planes ours(width, height);
    Yuv420Converter().convert(picture, ours.view());

    Planes theirs(width, height);
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P,
                                     SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
    ASSERT_NE(sws, nullptr);
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(sws, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    const auto* source = reinterpret_cast<const std::uint8_t*>(picture.bits());
    const int sourceStride = width * 4;
    std::uint8_t* destination[3] = {theirs.y.data(), theirs.u.data(), theirs.v.data()};
    const int strides[3] = {width, width / 2, width / 2};
    sws_scale(sws, &source, &sourceStride, 0, height, destination, strides);
    sws_freeContext(sws);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_NEAR(ours.luma(x, y), theirs.luma(x, y), 1) << x << "," << y;
    const int middle = block / 4;
    for (int cy = middle; cy < height / 2; cy += block / 2) {
        for (int cx = middle; cx < width / 2; cx += block / 2) {
            EXPECT_NEAR(ours.cb(cx, cy), theirs.cb(cx, cy), 1) << cx << "," << cy;
            EXPECT_NEAR(ours.cr(cx, cy), theirs.cr(cx, cy), 1) << cx << "," << cy;
        }
    }
}

Planes converted(const Snapshot& picture)
{
    Planes planes(picture.width(), picture.height());
    Yuv420Converter().convert(picture, planes.view());
    return planes;
}

// A chroma sample is the mean of its four pixels: here (100, 0, 40).
TEST(Yuv420Converter, ChromaIsTheMeanOfTwoByTwo)
{
    Bitmap bitmap;
    bitmap.setSize(2, 2, 0xFF640028);
    *testing::writableSpan(bitmap, 0, 0, 1) = 0xFFC80028;
    *testing::writableSpan(bitmap, 1, 0, 1) = 0xFF000028;
    const Planes mixed = converted(bitmap.snapshot());
    const Planes mean = converted(filled(2, 2, 0xFF640028));
    EXPECT_EQ(mixed.cb(0, 0), mean.cb(0, 0));
    EXPECT_EQ(mixed.cr(0, 0), mean.cr(0, 0));
    EXPECT_NE(mixed.luma(0, 0), mixed.luma(0, 1));
}

// 4:2:0 needs even sides: the last column and row are repeated into the
// padding, luma and chroma alike.
TEST(Yuv420Converter, OddSidesRepeatTheLastColumnAndRow)
{
    Bitmap bitmap;
    bitmap.setSize(3, 3, 0xFFFFFFFF);
    for (int y = 0; y < 3; ++y)
        *testing::writableSpan(bitmap, y, 2, 3) = 0xFF000000;
    *testing::writableSpan(bitmap, 2, 0, 1) = 0xFFFF0000;
    const Planes planes = converted(bitmap.snapshot());
    ASSERT_EQ(planes.width, 4);
    ASSERT_EQ(planes.height, 4);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(planes.luma(3, y), 16) << y;
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(planes.luma(x, 3), planes.luma(x, 2)) << x;
    // The right-hand chroma column sees only the black column.
    EXPECT_EQ(planes.cb(1, 0), converted(filled(2, 2, 0xFF000000)).cb(0, 0));
    // The bottom chroma row sees only the last row: red, white.
    Bitmap lastRow;
    lastRow.setSize(2, 2, 0xFFFF0000);
    *testing::writableSpan(lastRow, 0, 1, 2) = 0xFFFFFFFF;
    *testing::writableSpan(lastRow, 1, 1, 2) = 0xFFFFFFFF;
    const Planes expected = converted(lastRow.snapshot());
    EXPECT_EQ(planes.cb(0, 1), expected.cb(0, 0));
    EXPECT_EQ(planes.cr(0, 1), expected.cr(0, 0));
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
                         ::testing::Values(std::pair(16, 8), std::pair(17, 9), std::pair(13, 6), std::pair(1, 1)));

} // namespace
} // namespace stukniecia
