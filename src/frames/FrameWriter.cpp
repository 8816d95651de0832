/*
 * Saves one frame: makes its count folder, encodes the picture in memory, then writes and commits
 * the file.
 */
#include "frames/FrameWriter.h"

#include "frames/AtomicFile.h"
#include "frames/ForceDirectories.h"
#include "frames/FrameFiles.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <cerrno>

namespace stukniecia {

void FrameWriter::write(const Snapshot& picture, const std::string& folderText, std::int32_t guestCount,
                        std::int32_t licznik)
{
    forceDirectories(countFolder(folderText, guestCount), translated("Frames", "Nie zapisano klatki w katalogu %1: %2."));
    const std::string path = framePath(folderText, guestCount, licznik);
    const std::string sentence = translated("Frames", "Nie zapisano klatki %1: %2.");
    // A refused encoding is reported as EFBIG, before the AtomicFile is made.
    if (!encoded_.encode(picture))
        throw fileFailure(sentence, path, EFBIG);
    AtomicFile file(path, sentence);
    file.write(encoded_.data(), encoded_.size());
    // Must stay last, once all the bytes have been handed over.
    file.commit();
}

} // namespace stukniecia
