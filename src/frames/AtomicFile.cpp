#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace stukniecia {

namespace {

constexpr int maxNameTries = 16;

// A name nobody can guess ahead, so a planted file cannot keep us from
// finding a free one; O_EXCL, not the name, is what keeps us off such files.
std::uint64_t randomTag()
{
    std::uint64_t tag = 0;
    if (::getrandom(&tag, sizeof tag, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof tag))
        return tag;
    static std::atomic<std::uint64_t> counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++counter;
}

// "<folder>/.<name>.<tag>.tmp": beside the target, so the rename stays on one
// file system, and hidden, so a folder view does not list it while it grows.
std::string tempPathFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(randomTag()));
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." + tag + ".tmp";
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path))
{
    for (int i = 0; i < maxNameTries; ++i) {
        if (open() || error_ != EEXIST)
            return;
    }
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open()
{
    tempPath_ = tempPathFor(path_);
    fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ >= 0)
        return true;
    tempPath_.clear();
    return fail();
}

// Keeps the errno of the first step that failed; later clean-up must not
// overwrite it.
bool AtomicFile::fail()
{
    error_ = errno;
    return false;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0 && isOpen() && error_ == 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail();
        if (n == 0) {
            // A regular file that takes no bytes and gives no reason.
            errno = EIO;
            return fail();
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return isOpen() && error_ == 0;
}

std::int64_t AtomicFile::seek(std::int64_t offset, int whence)
{
    if (!isOpen() || error_ != 0)
        return -1;
    const off_t position = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (position < 0) {
        fail();
        return -1;
    }
    return position;
}

// No fsync: the rename already keeps a torn frame from ever showing while the
// system runs, and waiting for the device per frame would cut the frame rate
// to the disk's flush latency. A crash may lose the latest frames, which the
// next run writes again.
bool AtomicFile::commit()
{
    if (isOpen() && error_ == 0) {
        if (closeFile() && ::rename(tempPath_.c_str(), path_.c_str()) == 0) {
            tempPath_.clear();
            return true;
        }
        fail();
    }
    discard();
    return false;
}

bool AtomicFile::closeFile()
{
    // Linux releases the descriptor even when close fails, so it is never retried.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
}

void AtomicFile::discard() noexcept
{
    if (fd_ >= 0)
        closeFile();
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

} // namespace stukniecia
