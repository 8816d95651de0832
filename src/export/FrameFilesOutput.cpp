#include "FrameFilesOutput.h"

#include "BmpFile.h"
#include "ByteCount.h"
#include "Failure.h"
#include "FrameFiles.h"
#include "SystemErrorText.h"
#include "Translation.h"

#include <cassert>
#include <cerrno>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace stukniecia {

namespace {

// The nearest folder of `path` that exists: the count folder may still
// have to be made.
std::string existingFolder(std::string path)
{
    for (;;) {
        struct stat status {};
        if (::stat(path.empty() ? "." : path.c_str(), &status) == 0)
            return path.empty() ? "." : path;
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return ".";
        path.erase(slash + 1);
        if (path == "/")
            return path;
    }
}

std::uint64_t roundedUp(std::uint64_t bytes, std::uint64_t block)
{
    return block == 0 ? bytes : (bytes + block - 1) / block * block;
}

} // namespace

FrameFilesOutput::FrameFilesOutput(std::string folderText, const RunDrawing& drawing)
    : ExportOutput(withArguments(translated("Frames", "Nie zapisano klatek w katalogu %1: brak pamięci."),
                                 {countFolder(folderText, drawing.guests())})),
      folderText_(std::move(folderText)), guests_(drawing.guests()), clinks_(drawing.clinks())
{
    checkRoom(drawing.width(), drawing.height());
}

// A run of 196 guests writes 19,110 frames, 100 GB: better refused at once
// than when the disk is full. Each file the run replaces gives its room
// back, but only once the new one is whole, so one frame more is needed
// at any moment: at the end the last clink's frame is written again.
void FrameFilesOutput::checkRoom(int width, int height) const
{
    const std::string folder = countFolder(folderText_, guests_);
    struct statvfs system {};
    if (::statvfs(existingFolder(folder).c_str(), &system) != 0)
        return; // the first frame tells why the folder cannot be written
    const std::uint64_t block = system.f_frsize;
    const std::uint64_t frame = roundedUp(bmpFileSize(width, height), block);
    std::uint64_t replaced = 0;
    for (std::int64_t k = 1; k <= clinks_; ++k) {
        struct stat status {};
        const std::string path = framePath(folderText_, guests_, static_cast<std::int32_t>(k));
        if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            replaced += static_cast<std::uint64_t>(status.st_blocks) * 512;
    }
    const std::uint64_t written = static_cast<std::uint64_t>(clinks_ + 1) * frame;
    const std::uint64_t needed = written > replaced + frame ? written - replaced : frame;
    const std::uint64_t free = static_cast<std::uint64_t>(system.f_bavail) * block;
    if (needed > free)
        throw Failure(
            withArguments(translated("Frames", "Nie zapisano klatek w katalogu %1: potrzeba %2, wolne %3."),
                          {folder, byteCountText(needed), byteCountText(free)}));
}

void FrameFilesOutput::take(const RunFrame& frame)
{
    assert(!frame.picture.isNull());
    if (frame.opening)
        return;
    if (const auto failure = writer_.write(frame.picture, folderText_, guests_, frame.licznik))
        throw Failure(frameFailureMessage(*failure));
    written_ = frame.licznik;
    ++done_;
}

std::string FrameFilesOutput::whatIsKept() const
{
    if (done_.load() == 0)
        return {};
    return withArguments(translated("Frames", "Klatki do stuknięcia %1 są w katalogu %2."),
                         {std::to_string(written_), countFolder(folderText_, guests_)});
}

} // namespace stukniecia
