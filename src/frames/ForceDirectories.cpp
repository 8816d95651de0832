#include "ForceDirectories.h"

#include <cerrno>

#include <sys/stat.h>

namespace stukniecia {

namespace {

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir's error alone does not tell an existing folder from an existing file,
// and on a read-only or foreign level it may report EROFS or EACCES before
// EEXIST; looking at what is there settles every case.
int ensureLevel(const std::string& level)
{
    if (::mkdir(level.c_str(), 0777) == 0)
        return 0;
    const int error = errno;
    if (isDirectory(level))
        return 0;
    return error == EEXIST ? ENOTDIR : error;
}

} // namespace

int forceDirectories(const std::string& path)
{
    if (isDirectory(path.empty() ? "." : path))
        return 0;
    for (std::size_t end = 1; end <= path.size(); ++end) {
        const bool levelEnds = end == path.size() || path[end] == '/';
        if (!levelEnds || path[end - 1] == '/')
            continue;
        if (const int error = ensureLevel(path.substr(0, end)))
            return error;
    }
    return 0;
}

} // namespace stukniecia
