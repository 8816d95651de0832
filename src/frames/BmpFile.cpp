#include "frames/BmpFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <vector>

namespace stukniecia {

namespace {

using Header = std::array<std::uint8_t, bmpHeaderBytes>;

constexpr std::uint32_t infoHeaderBytes = 40;
constexpr std::uint16_t bitsPerPixel = 32;
constexpr std::size_t bytesPerPixel = 4;

// Large enough that writing costs a handful of system calls per frame, small
// enough to stay in the cache while it is filled.
constexpr std::size_t chunkPixels = 64 * 1024;

void put16(Header& h, std::size_t at, std::uint16_t v)
{
    h[at] = static_cast<std::uint8_t>(v);
    h[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(Header& h, std::size_t at, std::uint32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        h[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

Header bmpHeader(int width, int height)
{
    const auto fileSize = static_cast<std::uint32_t>(bmpFileSize(width, height));
    const auto imageSize = static_cast<std::uint32_t>(fileSize - bmpHeaderBytes);
    Header h{};
    // BITMAPFILEHEADER
    std::memcpy(&h[0], "BM", 2);                       // signature
    put32(h, 2, fileSize);                             // file size
    put16(h, 6, 0);                                    // reserved
    put16(h, 8, 0);                                    // reserved
    put32(h, 10, bmpHeaderBytes);                      // offset of the pixels
    // BITMAPINFOHEADER
    put32(h, 14, infoHeaderBytes);                     // header size
    put32(h, 18, static_cast<std::uint32_t>(width));   // width
    put32(h, 22, static_cast<std::uint32_t>(height));  // height, positive: bottom row first
    put16(h, 26, 1);                                   // planes
    put16(h, 28, bitsPerPixel);                        // bits per pixel
    put32(h, 30, 0);                                   // compression: uncompressed RGB
    put32(h, 34, imageSize);                           // image size
    put32(h, 38, 0);                                   // horizontal resolution
    put32(h, 42, 0);                                   // vertical resolution
    put32(h, 46, 0);                                   // colours used
    put32(h, 50, 0);                                   // important colours
    return h;
}

} // namespace

void writeBmpHeader(int width, int height, std::uint8_t* out)
{
    const Header h = bmpHeader(width, height);
    std::memcpy(out, h.data(), h.size());
}

// 0xFFRRGGBB to the bytes blue, green, red, 0. On a little-endian machine that
// is the pixel with its top byte cleared, stored as it is.
void encodeBmpPixels(const Pixel* in, std::size_t count, std::uint8_t* out)
{
    assert(count == 0 || (in && out));
    if constexpr (std::endian::native == std::endian::little) {
        // Whole blocks of a fixed length are what the compiler turns into
        // vector code at -O2; that halves the cost of a frame's encoding.
        constexpr std::size_t block = 16;
        std::size_t i = 0;
        for (; i + block <= count; i += block) {
            std::uint32_t cleared[block];
            for (std::size_t j = 0; j < block; ++j)
                cleared[j] = in[i + j] & 0x00FFFFFFu;
            std::memcpy(out + i * bytesPerPixel, cleared, sizeof cleared);
        }
        for (; i < count; ++i) {
            const std::uint32_t cleared = in[i] & 0x00FFFFFFu;
            std::memcpy(out + i * bytesPerPixel, &cleared, bytesPerPixel);
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            out[i * bytesPerPixel] = static_cast<std::uint8_t>(in[i]);
            out[i * bytesPerPixel + 1] = static_cast<std::uint8_t>(in[i] >> 8);
            out[i * bytesPerPixel + 2] = static_cast<std::uint8_t>(in[i] >> 16);
            out[i * bytesPerPixel + 3] = 0;
        }
    }
}

std::uint64_t bmpFileSize(int width, int height)
{
    return bmpHeaderBytes
        + bytesPerPixel * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

bool fitsBmp(int width, int height)
{
    return width >= 0 && height >= 0
        && bmpFileSize(width, height) <= std::numeric_limits<std::uint32_t>::max();
}

bool writeBmp(const Snapshot& picture, const ByteSink& sink)
{
    assert(sink);
    if (!fitsBmp(picture.width(), picture.height()))
        return false;
    const Header header = bmpHeader(picture.width(), picture.height());
    if (!sink(header.data(), header.size()))
        return false;

    const auto width = static_cast<std::size_t>(picture.width());
    // Pieces run on across row ends, so every piece but the last is full. The
    // buffer is kept from frame to frame: allocating it anew costs page faults
    // worth half of the encoding itself.
    thread_local std::vector<std::uint8_t> chunk(chunkPixels * bytesPerPixel);
    std::size_t used = 0;
    // A picture without columns has only its header, however many rows it says.
    for (int y = picture.height() - 1; y >= 0 && width > 0; --y) {
        const Pixel* row = picture.row(y);
        for (std::size_t x = 0; x < width;) {
            const std::size_t n = std::min(width - x, chunkPixels - used);
            encodeBmpPixels(row + x, n, chunk.data() + used * bytesPerPixel);
            used += n;
            x += n;
            if (used == chunkPixels) {
                if (!sink(chunk.data(), chunk.size()))
                    return false;
                used = 0;
            }
        }
    }
    return used == 0 || sink(chunk.data(), used * bytesPerPixel);
}

} // namespace stukniecia
