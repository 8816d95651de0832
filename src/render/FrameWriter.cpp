#include "FrameWriter.h"

#include "AtomicFile.h"
#include "FrameFiles.h"

namespace stukniecia {

bool FrameWriter::write(const Snapshot& picture, const std::string& folderText, std::int32_t guestCount,
                        std::int32_t licznik) noexcept
{
    try {
        if (!forceDirectories(countFolder(folderText, guestCount)) || !encoded_.encode(picture))
            return false;
        AtomicFile file(framePath(folderText, guestCount, licznik));
        return file.isOpen() && file.write(encoded_.data(), encoded_.size()) && file.commit();
    } catch (...) {
        // Frames are a by-product; the simulation goes on without this one.
        return false;
    }
}

} // namespace stukniecia
