#pragma once

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace stukniecia::testing {

// A fresh folder of one test's own under the system's temporary folder
// ($TMPDIR, else /tmp), removed with everything in it at the end, also where
// the test took away its owner's permissions. CTest runs tests side by side,
// so no two share a name.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stukniecia-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!oldWorkingDirectory_.empty())
            std::filesystem::current_path(oldWorkingDirectory_, ignored);
        allowOwner(path_);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The folder, "/" and `name`.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Makes the folder the current directory until the end, for tests of
    // relative paths.
    void enter()
    {
        oldWorkingDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }

    // Every file below the folder, relative to it, sorted; hidden ones too.
    // A program may still be writing there: a file renamed or removed while
    // the folder is listed is left out, not an error.
    std::vector<std::string> files() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
            std::error_code gone;
            if (entry.is_regular_file(gone))
                found.push_back(entry.path().lexically_relative(path_).string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // Gives the owner back what a test took from the folders below, so that
    // they can be emptied.
    static void allowOwner(const std::filesystem::path& folder)
    {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                allowOwner(entry.path());
    }

    std::filesystem::path path_;
    std::filesystem::path oldWorkingDirectory_;
};

// The names in a folder; none when it is not one.
inline std::set<std::string> entriesOf(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace stukniecia::testing
