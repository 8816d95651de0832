#pragma once

#include "AtomicFile.h"
#include "BmpBuffer.h"
#include "Snapshot.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stukniecia {

// Why a frame was not written: the path it was meant for and the system's error number.
struct FrameFailure {
    std::string path; // the frame's path, or the folder that could not be made
    int error = 0;    // an errno value (EFBIG for a picture too large for the format)
};

// Writes the frames of a run. It keeps the last frame's file in memory, so
// each frame encodes only what changed since the one before.
class FrameWriter {
public:
    // Frames through unnamed temporary files where the file system has them;
    // `named` is today's other way, kept for measuring one against the other.
    explicit FrameWriter(AtomicFile::Temporary temporary = AtomicFile::Temporary::unnamed) : temporary_(temporary) {}

    // Creates the count folder as needed and writes the frame as a BMP file.
    // The file appears whole or not at all, and a failed write keeps an older
    // frame of that name. Empty when the frame was written whole; nothing is
    // thrown or printed. A folder that could not be made is named by the
    // count folder, ending in "/".
    [[nodiscard]] std::optional<FrameFailure> write(const Snapshot& picture, const std::string& folderText,
                                                    std::int32_t guestCount, std::int32_t licznik) noexcept;

private:
    std::optional<FrameFailure> tryWrite(const Snapshot& picture, const std::string& folderText,
                                         std::int32_t guestCount, std::int32_t licznik);

    AtomicFile::Temporary temporary_;
    BmpBuffer encoded_;
};

} // namespace stukniecia
