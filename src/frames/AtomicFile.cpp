#include "frames/AtomicFile.h"

#include "frames/SystemErrorText.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/random.h>
#include <unistd.h>

namespace stukniecia {

namespace {

constexpr int maxNameTries = 16;
constexpr int fileMode = 0644;

// The named temporary files that exist now. Making, putting in place and
// removing one happen under the lock, so that whoever holds it knows every
// such file on disk (removeTemporaryFilesForExit).
struct NamedTemporaries {
    std::mutex mutex;
    std::set<std::string> paths;
};

NamedTemporaries& namedTemporaries()
{
    static NamedTemporaries* const registry = new NamedTemporaries; // outlives every static AtomicFile
    return *registry;
}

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

// "<folder>/.stukniecia-<tag>.tmp": beside the target, so the rename stays
// on one file system, hidden, so a folder view does not list it while it
// grows, and short, so that it fits wherever the target's name fits.
std::string tempPathFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    char name[40];
    std::snprintf(name, sizeof name, ".stukniecia-%016llx.tmp", static_cast<unsigned long long>(randomTag()));
    return path.substr(0, nameStart) + name;
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The unnamed file `fd` linked at `path`: through /proc, which needs no
// privilege, or, where /proc is not mounted, through the descriptor itself
// (which needs CAP_DAC_READ_SEARCH).
int linkDescriptor(int fd, const std::string& path)
{
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
}

} // namespace

AtomicFile::AtomicFile(std::string path, std::string sentence)
    : path_(std::move(path)), sentence_(std::move(sentence))
{
    checkName();
    // File systems without unnamed files refuse them in several ways
    // (EOPNOTSUPP, EISDIR, EPERM on /proc); a folder that takes no file at
    // all is told by the named file's own error, as it always was.
    if (openUnnamed())
        return;
    openNamed();
}

AtomicFile::~AtomicFile()
{
    discard();
}

// What only the final link or rename would find, found before the work:
// there the whole export would have been done for nothing.
void AtomicFile::checkName() const
{
    const std::string name = nameOf(path_);
    const long nameMax = ::pathconf(folderOf(path_).c_str(), _PC_NAME_MAX);
    if (path_.size() >= PATH_MAX || name.size() > static_cast<std::size_t>(nameMax > 0 ? nameMax : NAME_MAX))
        throw fileFailure(sentence_, path_, ENAMETOOLONG);
    struct stat status {};
    if (name.empty() || (::lstat(path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
        throw fileFailure(sentence_, path_, EISDIR);
}

bool AtomicFile::openUnnamed()
{
    fd_ = ::open(folderOf(path_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, fileMode);
    return fd_ >= 0;
}

void AtomicFile::openNamed()
{
    NamedTemporaries& named = namedTemporaries();
    std::lock_guard lock(named.mutex);
    for (int i = 0; i < maxNameTries; ++i) {
        std::string temp = tempPathFor(path_);
        const auto [entry, added] = named.paths.insert(temp);
        if (!added)
            continue; // another file's name
        fd_ = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, fileMode);
        if (fd_ >= 0) {
            tempPath_ = std::move(temp);
            return;
        }
        const int error = errno;
        named.paths.erase(entry);
        if (error != EEXIST)
            throw fileFailure(sentence_, path_, error);
    }
    throw fileFailure(sentence_, path_, EEXIST);
}

// The first failure is the one told, also when the file is used again.
void AtomicFile::fail(int error)
{
    if (error_ == 0)
        error_ = error;
    throw fileFailure(sentence_, path_, error_);
}

void AtomicFile::checkUsable()
{
    assert(fd_ >= 0 && "a file not yet committed");
    if (error_ != 0)
        fail(error_);
}

void AtomicFile::write(const void* data, std::size_t size)
{
    checkUsable();
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(EIO); // a regular file that takes no bytes and gives no reason
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::int64_t AtomicFile::seek(std::int64_t offset, int whence)
{
    checkUsable();
    const off_t position = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (position < 0)
        fail(errno);
    return position;
}

std::size_t AtomicFile::readAt(void* data, std::size_t size, std::int64_t offset)
{
    checkUsable();
    for (;;) {
        const ssize_t n = ::pread(fd_, data, size, static_cast<off_t>(offset));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            fail(errno);
    }
}

// No fsync: the link or rename already keeps a torn file from ever showing
// while the system runs, and waiting for the device per frame would cut the
// frame rate to the disk's flush latency. A crash may lose the latest
// frames, which the next run writes again.
//
// close() is another matter. On Linux it always releases the descriptor,
// and its error is one the file system held back until then: NFS, CIFS and
// FUSE write the file's bytes back on close and report there a write that
// failed, a full disk or a quota. Some bytes may then be missing, so a
// failed close is a failed write, and it must come before the file has its
// name (AtomicFile.h).
void AtomicFile::commit()
{
    checkUsable();
    try {
        if (tempPath_.empty())
            linkUnnamed();
        else
            renameNamed();
    } catch (...) {
        discard();
        throw;
    }
}

// An unnamed file can get its name only while it is open, so its bytes are
// checked first by closing a second descriptor of it: the kernel runs the
// file system's flush at every close, not only the last. Where close
// reports nothing (ext4, XFS, tmpfs) that costs two system calls.
void AtomicFile::linkUnnamed()
{
    const int check = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (check < 0 || ::close(check) != 0)
        fail(errno);
    if (linkDescriptor(fd_, path_) != 0) {
        if (errno != EEXIST)
            fail(errno);
        replaceWithUnnamed();
    }
    // Named, and nothing written since the check: a failing close now cannot
    // mean lost bytes, so the file stays and counts as put in place.
    closeFile();
}

// linkat() never replaces a name: the file gets a fresh one beside the path
// first, which rename() then moves over the old file in one step.
void AtomicFile::replaceWithUnnamed()
{
    NamedTemporaries& named = namedTemporaries();
    std::lock_guard lock(named.mutex);
    for (int i = 0; i < maxNameTries; ++i) {
        const std::string temp = tempPathFor(path_);
        const auto [entry, added] = named.paths.insert(temp);
        if (!added)
            continue; // another file's name
        if (linkDescriptor(fd_, temp) != 0) {
            const int error = errno;
            named.paths.erase(entry);
            if (error == EEXIST)
                continue;
            fail(error);
        }
        const bool renamed = ::rename(temp.c_str(), path_.c_str()) == 0;
        const int error = errno;
        if (!renamed)
            ::unlink(temp.c_str());
        named.paths.erase(entry);
        if (!renamed)
            fail(error);
        return;
    }
    fail(EEXIST);
}

void AtomicFile::renameNamed()
{
    if (!closeFile())
        fail(errno);
    NamedTemporaries& named = namedTemporaries();
    std::lock_guard lock(named.mutex);
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0)
        fail(errno);
    named.paths.erase(tempPath_);
    tempPath_.clear();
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
    if (tempPath_.empty())
        return;
    NamedTemporaries& named = namedTemporaries();
    std::lock_guard lock(named.mutex);
    ::unlink(tempPath_.c_str());
    named.paths.erase(tempPath_);
    tempPath_.clear();
}

void removeTemporaryFilesForExit() noexcept
{
    NamedTemporaries& named = namedTemporaries();
    named.mutex.lock(); // never unlocked: the process ends holding it
    for (const std::string& path : named.paths)
        ::unlink(path.c_str());
}

} // namespace stukniecia
