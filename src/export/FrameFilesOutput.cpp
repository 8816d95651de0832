#include "export/FrameFilesOutput.h"

#include "export/ByteCount.h"
#include "failure/Failure.h"
#include "frames/BmpFile.h"
#include "frames/FileName.h"
#include "frames/ForceDirectories.h"
#include "frames/FrameFiles.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <cassert>
#include <cerrno>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// %1 the count folder, %2 why.
std::string failureSentence()
{
    return translated("Frames", "Nie zapisano klatek w katalogu %1: %2.");
}

std::uint64_t roundedUp(std::uint64_t bytes, std::uint64_t block)
{
    return block == 0 ? bytes : (bytes + block - 1) / block * block;
}

} // namespace

FrameFilesOutput::FrameFilesOutput(std::string folderText, const RunDrawing& drawing)
    : ExportOutput(withArguments(failureSentence(),
                                 {shownName(countFolder(folderText, drawing.guests())), systemErrorText(ENOMEM)})),
      folderText_(std::move(folderText)), guests_(drawing.guests()), clinks_(drawing.clinks())
{
    checkRoom(drawing.width(), drawing.height());
}

// A run of 196 guests writes 19,110 frames, 100 GB: better refused at once
// than when the disk is full. But first what the user must mend before room
// matters: a folder that cannot be made or written. Each file the run
// replaces gives its room back, but only once the new one is whole, so one
// frame more is needed at any moment: at the end the last clink's frame is
// written again. A file's room comes back only with its last name: frames
// linked to each other count once, and not at all while a name outside the
// run keeps them.
void FrameFilesOutput::checkRoom(int width, int height) const
{
    const std::string folder = countFolder(folderText_, guests_);
    const std::string sentence = failureSentence();
    forceDirectories(folder, sentence);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw fileFailure(sentence, folder, errno);
    struct statvfs system {};
    if (::statvfs(folder.c_str(), &system) != 0)
        return; // the first frame tells why the folder cannot be written
    const std::uint64_t block = system.f_frsize;
    const std::uint64_t frame = roundedUp(bmpFileSize(width, height), block);
    struct Replaced {
        std::uint64_t bytes = 0;
        nlink_t names = 0; // of the run's
        nlink_t links = 0; // of the file's
    };
    std::map<std::pair<dev_t, ino_t>, Replaced> files;
    for (std::int64_t k = 1; k <= clinks_; ++k) {
        struct stat status {};
        const std::string path = framePath(folderText_, guests_, static_cast<std::int32_t>(k));
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        Replaced& file = files[{status.st_dev, status.st_ino}];
        file.bytes = static_cast<std::uint64_t>(status.st_blocks) * 512;
        file.links = status.st_nlink;
        ++file.names;
    }
    std::uint64_t replaced = 0;
    for (const auto& [inode, file] : files) {
        if (file.names >= file.links)
            replaced += file.bytes;
    }
    const std::uint64_t written = static_cast<std::uint64_t>(clinks_ + 1) * frame;
    const std::uint64_t needed = written > replaced + frame ? written - replaced : frame;
    const std::uint64_t free = static_cast<std::uint64_t>(system.f_bavail) * block;
    if (needed > free)
        throw Failure(
            withArguments(translated("Frames", "Nie zapisano klatek w katalogu %1: potrzeba %2, wolne %3."),
                          {shownName(folder), byteCountText(needed), byteCountText(free)}));
}

void FrameFilesOutput::take(const RunFrame& frame)
{
    assert(!frame.picture.isNull());
    if (frame.opening)
        return;
    writer_.write(frame.picture, folderText_, guests_, frame.licznik);
    written_ = frame.licznik;
    ++done_;
}

std::string FrameFilesOutput::whatIsKept() const
{
    if (done_.load() == 0)
        return {};
    return withArguments(translated("Frames", "Klatki do stuknięcia %1 są w katalogu %2."),
                         {std::to_string(written_), shownName(countFolder(folderText_, guests_))});
}

} // namespace stukniecia
