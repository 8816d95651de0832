/*
 * Checks on the real file system that forceDirectories creates missing folders, accepts those
 * already there and returns false when a level can't be made. Each test works in its own
 * FrameTestFolder, and results are read back through std::filesystem rather than taken from the
 * return value alone.
 */
#include "ForceDirectories.h"
#include "FrameTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;

TEST(FrameFolder, CreatesEveryMissingLevel)
{
    FrameTestFolder folder;
    ASSERT_TRUE(forceDirectories(folder / "a/b/c/"));
    EXPECT_TRUE(fs::is_directory(folder / "a"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b/c"));

    EXPECT_TRUE(forceDirectories(folder / "x//y")) << "doubled separator, no trailing one";
    EXPECT_TRUE(fs::is_directory(folder / "x/y"));
}

TEST(FrameFolder, LeavesAnExistingFolderAlone)
{
    FrameTestFolder folder;
    fs::create_directories(folder / "a/b");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // folder is asked for again.
    std::ofstream(folder / "a/b/1.bmp") << "old";
    EXPECT_TRUE(forceDirectories(folder / "a/b/"));
    EXPECT_EQ((std::set<std::string>{"1.bmp"}), entriesOf(folder / "a/b"));
    EXPECT_TRUE(forceDirectories("/"));
}

TEST(FrameFolder, ResolvesRelativePathsAgainstTheCurrentDirectory)
{
    FrameTestFolder folder;
    folder.enter();
    // An empty path names no level to create and counts as success.
    EXPECT_TRUE(forceDirectories(""));
    EXPECT_TRUE(forceDirectories("r/s/"));
    EXPECT_TRUE(fs::is_directory(folder / "r/s"));
    EXPECT_TRUE(forceDirectories("./t/../u/"));
    EXPECT_TRUE(fs::is_directory(folder / "u"));
}

TEST(FrameFolder, FailsWhereARegularFileStandsInTheWay)
{
    FrameTestFolder folder;
    std::ofstream(folder / "plik") << "not a folder";
    // The file is met as the last level, with a trailing separator, and as a parent of further
    // levels; it must survive all three.
    for (const std::string& path : {folder / "plik", folder / "plik/", folder / "plik/a/b/"}) {
        EXPECT_FALSE(forceDirectories(path)) << path;
        EXPECT_TRUE(fs::is_regular_file(folder / "plik"));
    }
    EXPECT_FALSE(forceDirectories("/proc/-1/")) << "a level that cannot be created, even by root";
}

} // namespace
} // namespace stukniecia
