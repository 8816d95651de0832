#include "frames/BmpFile.h"

#include "tests/frames/BmpReader.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace stukniecia {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::decodeBmp;
using testing::readBmp;

// Every pixel different in each channel, so a swapped channel, row or column shows.
Pixel patternPixel(int x, int y)
{
    return toPixel(static_cast<TColor>((x * 7 + 1) & 0xFF) | static_cast<TColor>((y * 13 + 2) & 0xFF) << 8
                   | static_cast<TColor>((x * 3 + y * 5 + 3) & 0xFF) << 16);
}

Snapshot patternSnapshot(int width, int height)
{
    auto pixels = std::make_shared<std::vector<Pixel>>();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels->push_back(patternPixel(x, y));
    return Snapshot(std::move(pixels), width, height);
}

Bytes encode(const Snapshot& picture)
{
    Bytes out;
    const bool ok = writeBmp(picture, [&out](const std::uint8_t* data, std::size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
    EXPECT_TRUE(ok);
    return out;
}

void expectSamePixels(const Snapshot& expected, const Snapshot& actual)
{
    ASSERT_EQ(expected.width(), actual.width());
    ASSERT_EQ(expected.height(), actual.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(expected.pixel(x, y), actual.pixel(x, y)) << "at " << x << "," << y;
}

TEST(BmpWriter, TinyBitmapIsLaidOutByteByByte)
{
    // 3 x 2: top row red, green, blue; bottom row white, black, 0x00123456.
    auto pixels = std::make_shared<std::vector<Pixel>>(std::vector<Pixel>{
        0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
        0xFFFFFFFFu, 0xFF000000u, 0xFF123456u});
    const Bytes expected = {
        'B', 'M',                // signature
        78, 0, 0, 0,             // file size: 54 + 4*3*2
        0, 0, 0, 0,              // two reserved words
        54, 0, 0, 0,             // offset of the pixels
        40, 0, 0, 0,             // header size
        3, 0, 0, 0,              // width
        2, 0, 0, 0,              // height, positive
        1, 0,                    // planes
        32, 0,                   // bits per pixel
        0, 0, 0, 0,              // compression
        24, 0, 0, 0,             // image size
        0, 0, 0, 0, 0, 0, 0, 0,  // resolutions
        0, 0, 0, 0, 0, 0, 0, 0,  // colours used, important colours
        // bottom row first, each pixel blue, green, red, 0
        0xFF, 0xFF, 0xFF, 0, 0x00, 0x00, 0x00, 0, 0x56, 0x34, 0x12, 0,
        0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0xFF, 0x00, 0x00, 0,
    };
    EXPECT_EQ(expected, encode(Snapshot(std::move(pixels), 3, 2)));
}

TEST(BmpWriter, PicturesLargerThanOnePieceKeepEveryPixelInPlace)
{
    // 301 x 257 pixels span several pieces, and the pieces end inside rows.
    const Snapshot picture = patternSnapshot(301, 257);
    const Bytes file = encode(picture);
    ASSERT_EQ(bmpFileSize(301, 257), file.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::size_t at = bmpHeaderBytes + (static_cast<std::size_t>(picture.height() - 1 - y) * 301 + x) * 4;
            const Pixel p = picture.pixel(x, y);
            ASSERT_EQ(p & 0xFF, file[at]) << "blue at " << x << "," << y;
            ASSERT_EQ((p >> 8) & 0xFF, file[at + 1]) << "green at " << x << "," << y;
            ASSERT_EQ((p >> 16) & 0xFF, file[at + 2]) << "red at " << x << "," << y;
            ASSERT_EQ(0, file[at + 3]) << "fourth byte at " << x << "," << y;
        }
    }
}

TEST(BmpWriter, FrameOfTheSmallestSceneHasItsSize)
{
    const Snapshot picture = patternSnapshot(1280, 1024);
    const Bytes file = encode(picture);
    EXPECT_EQ(5'242'934u, file.size());
    EXPECT_EQ(5'242'934u, bmpFileSize(1280, 1024));
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ('B', file[0]);
    EXPECT_EQ('M', file[1]);
}

TEST(BmpWriter, StopsAtTheFirstRefusedPiece)
{
    int calls = 0;
    const bool ok = writeBmp(patternSnapshot(400, 400), [&calls](const std::uint8_t*, std::size_t) {
        ++calls;
        return calls < 2;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(2, calls);
}

TEST(BmpWriter, RefusesPicturesWhoseSizeDoesNotFitTheHeader)
{
    // 4 * 40000 * 30000 bytes overflow the 32-bit size fields; the pixels are
    // never looked at, so none are needed.
    int calls = 0;
    const Snapshot huge(std::make_shared<std::vector<Pixel>>(), 40000, 30000);
    EXPECT_FALSE(writeBmp(huge, [&calls](const std::uint8_t*, std::size_t) { return ++calls, true; }));
    EXPECT_EQ(0, calls);
}

// The frame tests' reader must refuse every file the writer would not have
// written, or a wrong frame could read back as the right picture.
class BmpReader : public ::testing::Test {
protected:
    std::string store(const Bytes& bytes) const
    {
        const std::string path = folder_ / "frame.bmp";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    const testing::TemporaryFolder folder_;
};

TEST_F(BmpReader, ReadsBackWhatTheWriterWrote)
{
    const Snapshot picture = patternSnapshot(37, 11);
    const auto back = readBmp(store(encode(picture)));
    ASSERT_TRUE(back.has_value());
    expectSamePixels(picture, *back);
}

TEST_F(BmpReader, RefusesFilesOutsideTheWritersLayout)
{
    const Bytes good = encode(patternSnapshot(4, 3));
    const std::size_t lastFourthByte = good.size() - 1;
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"signature", 1, 'A'},
        {"file size", 2, 0},
        {"first reserved word", 6, 1},
        {"second reserved word", 9, 1},
        {"pixel offset", 10, 58},
        {"header size", 14, 108},
        {"width", 18, 5},
        {"height", 22, 2},
        {"height negative: top row first", 25, 0xFF},
        {"planes", 26, 2},
        {"bits per pixel", 28, 24},
        {"compression", 30, 3},
        {"image size", 34, 0},
        {"horizontal resolution", 38, 0x13},
        {"vertical resolution", 45, 1},
        {"colours used", 46, 1},
        {"important colours", 50, 1},
        {"fourth byte of the first pixel", bmpHeaderBytes + 3, 0xFF},
        {"fourth byte of the last pixel", lastFourthByte, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bad = good;
        bad[c.at] = c.value;
        EXPECT_FALSE(readBmp(store(bad)).has_value());
    }
    EXPECT_FALSE(readBmp(store(Bytes(good.begin(), good.end() - 1))).has_value()) << "cut short";
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(readBmp(store(longer)).has_value()) << "longer than it says";
    EXPECT_FALSE(readBmp(store(Bytes(good.begin(), good.begin() + 20))).has_value()) << "header cut short";
    EXPECT_FALSE(readBmp(store({})).has_value()) << "empty";
    EXPECT_FALSE(readBmp(folder_ / "missing.bmp").has_value()) << "missing";
    EXPECT_FALSE(readBmp(folder_.path().string()).has_value()) << "a folder";
    EXPECT_FALSE(decodeBmp({}).has_value()) << "nothing in memory";
}

// The header's sizes are held against the file's length before anything is
// made for them: a header alone that claims a picture of 3.6 GB gives no
// value, and nothing of that size is allocated or looped over.
TEST_F(BmpReader, HeaderAloneClaimingAHugePictureIsRefused)
{
    Bytes header = encode(patternSnapshot(1, 1));
    header.resize(bmpHeaderBytes);
    const std::uint32_t side = 30000;
    const std::uint32_t fileSize = static_cast<std::uint32_t>(bmpFileSize(30000, 30000));
    for (std::size_t i = 0; i < 4; ++i) {
        header[2 + i] = static_cast<std::uint8_t>(fileSize >> (8 * i));
        header[18 + i] = header[22 + i] = static_cast<std::uint8_t>(side >> (8 * i));
        header[34 + i] = static_cast<std::uint8_t>((fileSize - bmpHeaderBytes) >> (8 * i));
    }
    EXPECT_FALSE(readBmp(store(header)).has_value());
    EXPECT_FALSE(decodeBmp(header).has_value());
}

// A picture without columns is only its header, however many rows it has:
// the writer writes it and the reader reads it back without visiting a row.
TEST_F(BmpReader, PictureWithoutColumnsIsItsHeaderAlone)
{
    const int rows = 0x40000700;
    const Bytes file = encode(Snapshot(std::make_shared<std::vector<Pixel>>(), 0, rows));
    ASSERT_EQ(bmpHeaderBytes, file.size());
    const auto back = readBmp(store(file));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(0, back->width());
    EXPECT_EQ(rows, back->height());
}

} // namespace
} // namespace stukniecia
