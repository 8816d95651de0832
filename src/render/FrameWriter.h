#pragma once

#include "BmpBuffer.h"
#include "Snapshot.h"

#include <cstdint>
#include <string>

namespace stukniecia {

// Writes the frames of a run. It keeps the last frame's file in memory, so
// each frame encodes only what changed since the one before.
class FrameWriter {
public:
    // Creates the count folder as needed and writes the frame as a BMP file.
    // The file appears whole or not at all, and a failed write keeps an older
    // frame of that name. False on any failure; nothing is thrown or printed.
    bool write(const Snapshot& picture, const std::string& folderText, std::int32_t guestCount,
               std::int32_t licznik) noexcept;

private:
    BmpBuffer encoded_;
};

} // namespace stukniecia
