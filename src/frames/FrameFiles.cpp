/*
 * Builds the paths of the frame files by joining strings; nothing here creates or checks a folder.
 * The default folder comes from HOME, or from the password database when HOME is unset or empty.
 */
#include "frames/FrameFiles.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace stukniecia {

namespace {

std::string homeFromPasswd()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    // pw_dir points into the local buffer, so it has to be copied into the returned string here.
    return found->pw_dir;
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : homeFromPasswd();
}

} // namespace

std::string defaultFolderText()
{
    std::string home = homeFolder();
    if (home.empty())
        return "Stukniecia/";
    // "/" or "/home/ala/" would otherwise show a doubled separator.
    while (!home.empty() && home.back() == '/')
        home.pop_back();
    // A home of "/" has been stripped to nothing by now and gives "/Stukniecia/".
    return home + "/Stukniecia/";
}

std::string countFolder(const std::string& folderText, std::int32_t guestCount)
{
    return folderText + std::to_string(guestCount) + "/";
}

std::string framePath(const std::string& folderText, std::int32_t guestCount, std::int32_t licznik)
{
    return countFolder(folderText, guestCount) + std::to_string(licznik) + ".bmp";
}

} // namespace stukniecia
