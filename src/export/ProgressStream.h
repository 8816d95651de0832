#pragma once

#include "export/ExportMessage.h"
#include "export/ExportRun.h"

#include <optional>
#include <string>

namespace stukniecia {

// The export's lines for the program that runs it (ExportMessage.h), on
// the descriptor --progress-fd names. The descriptor is the caller's: open
// for writing when the export starts (refusedProgressFd), and never closed,
// so that no file the export opens can get its number.
//
// A line waits for nobody: one the reader has no room for now is left out,
// as the next says more, and only the last ones wait for it, a while. Once
// a line cannot be written (the reader gone: EPIPE), none is written again
// and progress() says so.
class ProgressStream {
public:
    explicit ProgressStream(std::optional<int> fd);

    // The progress when it changed; false once the lines cannot be written.
    bool progress(const ExportProgress& now);

    // The last lines: the progress where the run ended, then `message`
    // (kept, failure) when there is one.
    void end(const ExportProgress& last, const std::optional<ExportMessage>& message);

    // Why the lines could not be written, as the user is told it; empty
    // while they can.
    std::string failure() const;

private:
    bool write(const ExportMessage& message, int waitMs);

    int fd_;
    int error_ = 0;
    ExportProgress told_{-1, -1};
};

// What is wrong with `fd` as --progress-fd, as the user is told it; none
// when it is open for writing.
std::optional<std::string> refusedProgressFd(int fd);

} // namespace stukniecia
