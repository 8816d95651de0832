#include "ForceDirectories.h"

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
bool ensureLevel(const std::string& level)
{
    return ::mkdir(level.c_str(), 0777) == 0 || isDirectory(level);
}

} // namespace

bool forceDirectories(const std::string& path)
{
    if (isDirectory(path.empty() ? "." : path))
        return true;
    for (std::size_t end = 1; end <= path.size(); ++end) {
        const bool levelEnds = end == path.size() || path[end] == '/';
        if (levelEnds && path[end - 1] != '/' && !ensureLevel(path.substr(0, end)))
            return false;
    }
    return true;
}

} // namespace stukniecia
