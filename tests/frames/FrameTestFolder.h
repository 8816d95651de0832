#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace stukniecia {

// A fresh folder under /tmp for one test, removed with all it holds at the
// end. `enter()` makes it the current directory until then, for tests of
// relative paths.
class FrameTestFolder {
public:
    FrameTestFolder()
    {
        char name[] = "/tmp/frame_tests.XXXXXX";
        if (::mkdtemp(name))
            path_ = name;
        EXPECT_FALSE(path_.empty()) << "no temporary folder";
    }
    ~FrameTestFolder()
    {
        if (!oldWorkingDirectory_.empty())
            std::filesystem::current_path(oldWorkingDirectory_);
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    FrameTestFolder(const FrameTestFolder&) = delete;
    FrameTestFolder& operator=(const FrameTestFolder&) = delete;

    // The folder followed by "/" and `name`.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

    void enter()
    {
        oldWorkingDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }

private:
    std::string path_;
    std::filesystem::path oldWorkingDirectory_;
};

// The names in a folder; none when it is not one.
inline std::set<std::string> entriesOf(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace stukniecia
