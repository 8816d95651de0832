#include "FrameWriter.h"

#include "AtomicFile.h"
#include "ForceDirectories.h"
#include "FrameFiles.h"

#include <cerrno>
#include <new>

namespace stukniecia {

std::optional<FrameFailure> FrameWriter::write(const Snapshot& picture, const std::string& folderText,
                                               std::int32_t guestCount, std::int32_t licznik) noexcept
{
    try {
        return tryWrite(picture, folderText, guestCount, licznik);
    } catch (...) {
        // Building a path or growing the buffer ran out of memory. Even the
        // failure may not be describable then; an empty path says so.
        try {
            return FrameFailure{framePath(folderText, guestCount, licznik), ENOMEM};
        } catch (...) {
            return FrameFailure{{}, ENOMEM};
        }
    }
}

std::optional<FrameFailure> FrameWriter::tryWrite(const Snapshot& picture, const std::string& folderText,
                                                  std::int32_t guestCount, std::int32_t licznik)
{
    const std::string folder = countFolder(folderText, guestCount);
    if (const int error = forceDirectories(folder))
        return FrameFailure{folder, error};
    std::string path = framePath(folderText, guestCount, licznik);
    if (!encoded_.encode(picture))
        return FrameFailure{std::move(path), EFBIG};
    AtomicFile file(path, temporary_);
    if (file.write(encoded_.data(), encoded_.size()) && file.commit())
        return std::nullopt;
    return FrameFailure{std::move(path), file.error()};
}

} // namespace stukniecia
