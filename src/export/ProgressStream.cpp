#include "export/ProgressStream.h"

#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// How long the last lines wait for a reader that does not read: the run is
// over, and a reader that is held up (the window's display grabbed, say)
// must not keep the export from ending.
constexpr int lastLineWaitMs = 2'000;

} // namespace

ProgressStream::ProgressStream(std::optional<int> fd) : fd_(fd.value_or(-1))
{
    if (fd_ >= 0)
        std::signal(SIGPIPE, SIG_IGN); // a reader gone is told by EPIPE instead
}

bool ProgressStream::progress(const ExportProgress& now)
{
    if (now.total > 0 && (now.done != told_.done || now.total != told_.total) &&
        write(ExportMessage::progress(now.done, now.total), 0))
        told_ = now;
    return error_ == 0;
}

void ProgressStream::end(const ExportProgress& last, const std::optional<ExportMessage>& message)
{
    if (last.total > 0 && (last.done != told_.done || last.total != told_.total) &&
        write(ExportMessage::progress(last.done, last.total), lastLineWaitMs))
        told_ = last;
    if (message)
        write(*message, lastLineWaitMs);
}

// A pipe with room takes a short line whole without waiting (Linux sets
// POLLOUT only with a page free, and a line is far shorter).
bool ProgressStream::write(const ExportMessage& message, int waitMs)
{
    if (fd_ < 0 || error_ != 0)
        return false;
    pollfd writable{fd_, POLLOUT, 0};
    int ready;
    do
        ready = ::poll(&writable, 1, waitMs);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return false;
    const std::string text = lineOf(message);
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ProgressStream::failure() const
{
    if (error_ == 0)
        return {};
    const std::string why = error_ == EPIPE ? translated("CommandLineExport", "odbiorca zniknął")
                                            : systemErrorText(error_);
    return withArguments(translated("CommandLineExport", "postępu nie da się już pisać do deskryptora %1 (%2)"),
                         {std::to_string(fd_), why});
}

// O_PATH descriptors take no writes at all.
std::optional<std::string> refusedProgressFd(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return withArguments(translated("CommandLineExport", "--progress-fd: deskryptor %1 nie jest otwarty."),
                             {std::to_string(fd)});
    if ((flags & O_ACCMODE) == O_RDONLY || (flags & O_PATH))
        return withArguments(
            translated("CommandLineExport", "--progress-fd: deskryptor %1 nie jest otwarty do zapisu."),
            {std::to_string(fd)});
    return std::nullopt;
}

} // namespace stukniecia
