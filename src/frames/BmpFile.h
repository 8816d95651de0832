#pragma once

#include "canvas/Snapshot.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace stukniecia {

// Frames on disk are Windows BMP files at 32 bits per pixel: a 14-byte file
// header, a 40-byte BITMAPINFOHEADER, then the rows bottom row first, each
// pixel blue, green, red, 0. No colour table, no masks, no row padding.
constexpr std::size_t bmpHeaderBytes = 54;

// 54 + 4·W·H.
std::uint64_t bmpFileSize(int width, int height);

// Whether the picture's file size fits the format's 32-bit fields.
bool fitsBmp(int width, int height);

// The file's 54 header bytes for a picture of that size, into `out`.
void writeBmpHeader(int width, int height, std::uint8_t* out);

// Pixels as the file stores them: blue, green, red, 0 each; `out` holds
// 4·count bytes.
void encodeBmpPixels(const Pixel* in, std::size_t count, std::uint8_t* out);

// Receives the encoded bytes in order; returning false stops the encoding.
using ByteSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Encodes `picture` into `sink` in pieces of a few hundred KB. False when the
// sink refuses a piece or the picture is too large for the format's 32-bit
// size fields (nothing is written then).
bool writeBmp(const Snapshot& picture, const ByteSink& sink);

} // namespace stukniecia
