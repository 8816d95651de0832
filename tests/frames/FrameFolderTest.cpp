/*
 * Runs forceDirectories against real folders and checks which levels exist afterwards, or which
 * message it throws. The tests call it through failureOf, which turns success into an empty string
 * and a Failure into its text, so both outcomes are compared as strings. The file system is then
 * looked at directly, since an empty string alone does not prove that a folder was made.
 */
#include "failure/Failure.h"
#include "frames/ForceDirectories.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::entriesOf;

// What forceDirectories threw: empty when the folder is there.
std::string failureOf(const std::string& path)
{
    try {
        forceDirectories(path, "Nie zapisano klatki w katalogu %1: %2.");
    } catch (const Failure& failure) {
        // Only a Failure becomes text; an exception of another type passes through and fails the
        // test.
        return failure.what();
    }
    return {};
}

TEST(FrameFolder, CreatesEveryMissingLevel)
{
    TemporaryFolder folder;
    ASSERT_EQ("", failureOf(folder / "a/b/c/"));
    EXPECT_TRUE(fs::is_directory(folder / "a"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b/c"));

    EXPECT_EQ("", failureOf(folder / "x//y")) << "doubled separator, no trailing one";
    EXPECT_TRUE(fs::is_directory(folder / "x/y"));
}

TEST(FrameFolder, LeavesAnExistingFolderAlone)
{
    TemporaryFolder folder;
    fs::create_directories(folder / "a/b");
    std::ofstream(folder / "a/b/1.bmp") << "old";
    EXPECT_EQ("", failureOf(folder / "a/b/"));
    EXPECT_EQ((std::set<std::string>{"1.bmp"}), entriesOf(folder / "a/b"));
    // The root has no level that could be missing, so this must succeed without creating anything.
    EXPECT_EQ("", failureOf("/"));
}

TEST(FrameFolder, ResolvesRelativePathsAgainstTheCurrentDirectory)
{
    TemporaryFolder folder;
    // Must come before the relative paths below, which would otherwise be created wherever the
    // tests were started.
    folder.enter();
    EXPECT_EQ("", failureOf(""));
    EXPECT_EQ("", failureOf("r/s/"));
    EXPECT_TRUE(fs::is_directory(folder / "r/s"));
    // Only u is checked; whether t is made on the way is left open.
    EXPECT_EQ("", failureOf("./t/../u/"));
    EXPECT_TRUE(fs::is_directory(folder / "u"));
}

// The whole path is named, and why its level could not be made.
TEST(FrameFolder, SaysWhatStandsInTheWay)
{
    TemporaryFolder folder;
    std::ofstream(folder / "plik") << "not a folder";
    // Neither level of the target exists, so this link dangles, while to-file resolves to a
    // regular file and gets the other message.
    fs::create_symlink(folder / "nothing/there", folder / "link");
    fs::create_symlink(folder / "plik", folder / "to-file");
    const std::string notFolder = ": część ścieżki nie jest katalogiem.";
    const std::string dangling = ": " + (folder / "link") + " to dowiązanie symboliczne do miejsca, którego nie ma.";
    const std::pair<std::string, std::string> cases[] = {
        {folder / "plik", notFolder},
        {folder / "plik/", notFolder},
        {folder / "plik/a/b/", notFolder},
        {folder / "to-file/a/", notFolder},
        {folder / "link/", dangling},
        {folder / "link/4/", dangling},
        // /proc takes no new folders, even from root.
        {"/proc/-1/", ": nie można utworzyć katalogu /proc/-1: nie ma takiego katalogu."},
    };
    // The path appears as passed, trailing slash included: /proc/-1/ comes first, then the reason
    // names the failing level as /proc/-1.
    for (const auto& [path, reason] : cases)
        EXPECT_EQ("Nie zapisano klatki w katalogu " + path + reason, failureOf(path));
    EXPECT_TRUE(fs::is_regular_file(folder / "plik"));
    EXPECT_FALSE(fs::exists(folder / "nothing")) << "a dangling link is not followed to make its target";
}

} // namespace
} // namespace stukniecia
