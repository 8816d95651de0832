#pragma once

#include "canvas/Bitmap.h"
#include "frames/FrameWriter.h"
#include "frames/SystemErrorText.h"
#include "tests/frames/BmpReader.h"
#include "tests/support/SpanWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace stukniecia {

// A frame as the scene hands it over: a filled bitmap with a diagonal drawn on
// it, so that a file written upside down or shifted does not read back equal.
inline Snapshot framePicture(int width, int height, TColor background)
{
    Bitmap bitmap;
    bitmap.setSize(width, height, toPixel(background));
    for (int y = 0; y < std::min(width, height); ++y)
        *testing::writableSpan(bitmap, y, y, y + 1) = toPixel(0x00FF00 + static_cast<TColor>(y & 0xFF));
    return bitmap.snapshot();
}

// The frame file at `path` holds exactly `expected`.
inline ::testing::AssertionResult fileHolds(const std::string& path, const Snapshot& expected)
{
    const auto back = testing::readBmp(path);
    if (!back)
        return ::testing::AssertionFailure() << path << " is not a frame file";
    if (back->width() != expected.width() || back->height() != expected.height())
        return ::testing::AssertionFailure() << path << " is " << back->width() << " x " << back->height();
    for (int y = 0; y < expected.height(); ++y)
        if (!std::equal(expected.row(y), expected.row(y) + expected.width(), back->row(y)))
            return ::testing::AssertionFailure() << path << " differs in row " << y;
    return ::testing::AssertionSuccess();
}

// What a frame write threw: empty when the frame was written.
inline std::string failureOfWrite(FrameWriter& writer, const Snapshot& picture, const std::string& folderText,
                                  std::int32_t guests, std::int32_t licznik)
{
    try {
        writer.write(picture, folderText, guests, licznik);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

inline ::testing::AssertionResult written(const std::string& failure)
{
    if (failure.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failure;
}

// Failed for the expected reason at the expected frame.
inline ::testing::AssertionResult failedWith(int error, const std::string& path, const std::string& failure)
{
    const std::string expected = "Nie zapisano klatki " + path + ": " + systemErrorText(error) + ".";
    if (failure == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (failure.empty() ? "written, not failed" : failure) << ", expected "
                                         << expected;
}

} // namespace stukniecia
