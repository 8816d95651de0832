#pragma once

#include "canvas/Snapshot.h"
#include "frames/BmpBuffer.h"

#include <cstdint>
#include <string>

namespace stukniecia {

// Writes the frames of a run. It keeps the last frame's file in memory, so
// each frame encodes only what changed since the one before.
class FrameWriter {
public:
    // Creates the count folder as needed and writes the frame as a BMP file.
    // The file appears whole or not at all, and a failed write keeps an older
    // frame of that name. A frame that cannot be written throws Failure:
    // "Nie zapisano klatki <path>: <why>.", or "Nie zapisano klatki w
    // katalogu <count folder>: <why>." when its folder cannot be made.
    void write(const Snapshot& picture, const std::string& folderText, std::int32_t guestCount,
               std::int32_t licznik);

private:
    BmpBuffer encoded_;
};

} // namespace stukniecia
