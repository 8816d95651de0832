#include "tests/frames/BmpReader.h"

#include "frames/BmpFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace stukniecia::testing {

namespace {

constexpr std::size_t bytesPerPixel = 4;

std::uint32_t get32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The header of a W x H frame, field by field as the Windows BMP layout
// defines it: a 14-byte file header, then a 40-byte BITMAPINFOHEADER.
std::array<std::uint8_t, bmpHeaderBytes> frameHeader(std::uint32_t width, std::uint32_t height)
{
    std::array<std::uint8_t, bmpHeaderBytes> h{};
    const auto put = [&h](std::size_t at, std::uint32_t value, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i)
            h[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const auto fileSize = static_cast<std::uint32_t>(bmpFileSize(static_cast<int>(width), static_cast<int>(height)));
    h[0] = 'B';
    h[1] = 'M';
    put(2, fileSize, 4);
    put(10, bmpHeaderBytes, 4);            // where the pixels start
    put(14, 40, 4);                        // size of BITMAPINFOHEADER
    put(18, width, 4);
    put(22, height, 4);                    // positive: bottom row first
    put(26, 1, 2);                         // planes
    put(28, 32, 2);                        // bits per pixel
    put(34, fileSize - bmpHeaderBytes, 4); // image size; compression, resolutions and colours stay 0
    return h;
}

struct Size {
    std::size_t width = 0;
    std::size_t height = 0;
};

// The picture's size, when the header is exactly that of a frame of its
// size and the file exactly as long as it says. Only the header is read.
std::optional<Size> checkedSize(const std::uint8_t* h, std::uint64_t fileLength)
{
    if (fileLength < bmpHeaderBytes)
        return std::nullopt;
    const std::uint32_t width = get32(&h[18]);
    const std::uint32_t height = get32(&h[22]);
    constexpr std::uint32_t intMax = std::numeric_limits<std::int32_t>::max();
    if (width > intMax || height > intMax || !fitsBmp(static_cast<int>(width), static_cast<int>(height)))
        return std::nullopt;
    const auto expected = frameHeader(width, height);
    if (fileLength != bmpFileSize(static_cast<int>(width), static_cast<int>(height))
        || !std::equal(expected.begin(), expected.end(), h))
        return std::nullopt;
    return Size{width, height};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// stdio rather than streams: a stream throws when the path is a folder. The
// header is checked against the file system's length before the rest is read.
std::optional<std::vector<std::uint8_t>> readFrameFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rbe"));
    struct stat st {};
    if (!file || ::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto length = static_cast<std::uint64_t>(st.st_size);
    std::uint8_t header[bmpHeaderBytes];
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header || !checkedSize(header, length))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(header, header + sizeof header);
    bytes.resize(length);
    const std::size_t rest = length - bmpHeaderBytes;
    if (std::fread(bytes.data() + bmpHeaderBytes, 1, rest, file.get()) != rest || std::fgetc(file.get()) != EOF)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<Snapshot> decodeBmp(std::span<const std::uint8_t> file)
{
    const auto size = checkedSize(file.data(), file.size());
    if (!size)
        return std::nullopt;
    const auto [width, height] = *size;
    auto pixels = std::make_shared<std::vector<Pixel>>(width * height);
    for (std::size_t y = 0; y < height && width > 0; ++y) {
        const std::uint8_t* stored = file.data() + bmpHeaderBytes + (height - 1 - y) * width * bytesPerPixel;
        for (std::size_t x = 0; x < width; ++x, stored += bytesPerPixel) {
            if (stored[3] != 0)
                return std::nullopt;
            (*pixels)[y * width + x] = 0xFF000000u | static_cast<Pixel>(stored[2]) << 16
                | static_cast<Pixel>(stored[1]) << 8 | stored[0];
        }
    }
    return Snapshot(std::move(pixels), static_cast<int>(width), static_cast<int>(height));
}

std::optional<Snapshot> readBmp(const std::string& path)
{
    const auto file = readFrameFile(path);
    return file ? decodeBmp(*file) : std::nullopt;
}

} // namespace stukniecia::testing
