/*
 * Fixes the exact strings built for count folders and frame files, and the folder text used by
 * default. The path test compares strings only and needs none of its folders to exist. The default
 * folder depends on HOME, which the whole process shares, so those tests use a fixture that saves
 * the variable before each test and restores it afterwards.
 */
#include "frames/FrameFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace stukniecia {
namespace {

TEST(FramePath, BuildsCountFolderAndFramePathFromTheFolderText)
{
    struct Case {
        std::string folderText;
        std::int32_t guests;
        std::int32_t licznik;
        std::string countFolder;
        std::string framePath;
    };
    // The extremes give the longest numbers: minCount prints as -2147483648, whose magnitude does
    // not fit in an int32_t, so code that negated it before printing would overflow.
    constexpr auto maxCount = std::numeric_limits<std::int32_t>::max();
    constexpr auto minCount = std::numeric_limits<std::int32_t>::min();
    const Case cases[] = {
        {"/home/ala/Stukniecia/", 4, 3, "/home/ala/Stukniecia/4/", "/home/ala/Stukniecia/4/3.bmp"},
        // No separator of our own: the count joins the last name.
        {"/tmp/out", 4, 3, "/tmp/out4/", "/tmp/out4/3.bmp"},
        {"", 3, 1, "3/", "3/1.bmp"},
        {"klatki/", 10, 45, "klatki/10/", "klatki/10/45.bmp"},
        {"../x", 2, 1, "../x2/", "../x2/1.bmp"},
        {"/x/", 0, 0, "/x/0/", "/x/0/0.bmp"},
        {"/x/", -5, -1, "/x/-5/", "/x/-5/-1.bmp"},
        {"/x/", maxCount, minCount, "/x/2147483647/", "/x/2147483647/-2147483648.bmp"},
        // The user's text goes in unchanged, spaces and Polish letters too.
        {"/home/ala/Moje stuknięcia/", 7, 21, "/home/ala/Moje stuknięcia/7/", "/home/ala/Moje stuknięcia/7/21.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("folder text \"" + c.folderText + "\"");
        EXPECT_EQ(c.countFolder, countFolder(c.folderText, c.guests));
        EXPECT_EQ(c.framePath, framePath(c.folderText, c.guests, c.licznik));
    }
}

class DefaultFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string because a later setenv may invalidate the pointer from getenv. The
        // optional stays empty when HOME was unset, which differs from a HOME set to an empty
        // string.
        if (const char* home = std::getenv("HOME"))
            savedHome_ = home;
    }
    void TearDown() override
    {
        if (savedHome_)
            ::setenv("HOME", savedHome_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

    static std::string passwdHome()
    {
        const passwd* entry = ::getpwuid(::getuid());
        // No entry, or one without a folder, gives an empty string, on which the fallback test
        // skips.
        return entry && entry->pw_dir ? entry->pw_dir : "";
    }

private:
    std::optional<std::string> savedHome_;
};

TEST_F(DefaultFolder, AppendsStukniecia)
{
    // A trailing slash makes no difference, and the root gives /Stukniecia/ rather than a doubled
    // separator.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ala", "/home/ala/Stukniecia/"},
        {"/home/ala/", "/home/ala/Stukniecia/"},
        {"/", "/Stukniecia/"},
    };
    for (const auto& [home, expected] : cases) {
        ::setenv("HOME", home, 1);
        EXPECT_EQ(expected, defaultFolderText()) << "HOME=" << home;
    }
}

TEST_F(DefaultFolder, FallsBackToThePasswordEntryWithoutHome)
{
    const std::string home = passwdHome();
    // A home of / is skipped too, because the expectation below would become //Stukniecia/.
    // TearDown still runs after a skip.
    if (home.empty() || home == "/")
        GTEST_SKIP() << "this user has no home folder of its own in the password file";
    ::unsetenv("HOME");
    EXPECT_EQ(home + "/Stukniecia/", defaultFolderText());
    ::setenv("HOME", "", 1);
    EXPECT_EQ(home + "/Stukniecia/", defaultFolderText()) << "an empty HOME counts as none";
}

} // namespace
} // namespace stukniecia
