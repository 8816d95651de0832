#include "frames/ForceDirectories.h"

#include "frames/FileName.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <cerrno>

#include <sys/stat.h>

namespace stukniecia {

namespace {

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isDanglingLink(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0 &&
        errno == ENOENT;
}

// mkdir's error alone does not tell an existing folder from an existing file,
// and on a read-only or foreign level it may report EROFS or EACCES before
// EEXIST; looking at what is there settles every case.
void ensureLevel(const std::string& level, const std::string& path, const std::string& sentence)
{
    if (::mkdir(level.c_str(), 0777) == 0)
        return;
    const int error = errno;
    if (isDirectory(level))
        return;
    if (isDanglingLink(level))
        throw fileFailure(sentence, path,
                          withArguments(translated("Frames", "%1 to dowiązanie symboliczne do miejsca, którego nie ma"),
                                        {shownName(level)}));
    if (error == EEXIST)
        throw fileFailure(sentence, path, ENOTDIR);
    throw fileFailure(sentence, path,
                      withArguments(translated("Frames", "nie można utworzyć katalogu %1: %2"),
                                    {shownName(level), systemErrorText(error)}));
}

} // namespace

void forceDirectories(const std::string& path, const std::string& sentence)
{
    if (isDirectory(path.empty() ? "." : path))
        return;
    for (std::size_t end = 1; end <= path.size(); ++end) {
        const bool levelEnds = end == path.size() || path[end] == '/';
        if (levelEnds && path[end - 1] != '/')
            ensureLevel(path.substr(0, end), path, sentence);
    }
}

} // namespace stukniecia
