/*
 * Refuses and counts open() calls for unnamed files while the flag is set, and passes the rest on
 * to the real open().
 */
#include "tests/support/UnnamedFilesRefused.h"

#include <cerrno>
#include <cstdarg>

#include <fcntl.h>
#include <sys/types.h>

std::atomic<bool> unnamedFilesRefused = false;
std::atomic<long> unnamedFilesAskedWhileRefused = 0;

extern "C" int __real_open(const char* path, int flags, ...);

extern "C" int __wrap_open(const char* path, int flags, ...)
{
    // On Linux O_TMPFILE contains O_DIRECTORY's bit, so comparing the whole mask keeps plain
    // openings of directories out.
    if (unnamedFilesRefused.load(std::memory_order_relaxed) && (flags & O_TMPFILE) == O_TMPFILE) {
        ++unnamedFilesAskedWhileRefused;
        errno = EOPNOTSUPP;
        return -1;
    }
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    return __real_open(path, flags, mode);
}
