/*
 * Writes a byte vector with bare system calls, carrying on after short writes.
 */
#include "bench/PlainWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, int createFlags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | createFlags, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted before any byte went out, so the same range is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // close() can report a write error held back until then.
    const bool closed = ::close(fd) == 0;
    return closed && done == bytes.size();
}

} // namespace bench
