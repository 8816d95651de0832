#include "ForceDirectories.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::entriesOf;

TEST(FrameFolder, CreatesEveryMissingLevel)
{
    TemporaryFolder folder;
    ASSERT_EQ(0, forceDirectories(folder / "a/b/c/"));
    EXPECT_TRUE(fs::is_directory(folder / "a"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b/c"));

    EXPECT_EQ(0, forceDirectories(folder / "x//y")) << "doubled separator, no trailing one";
    EXPECT_TRUE(fs::is_directory(folder / "x/y"));
}

TEST(FrameFolder, LeavesAnExistingFolderAlone)
{
    TemporaryFolder folder;
    fs::create_directories(folder / "a/b");
    std::ofstream(folder / "a/b/1.bmp") << "old";
    EXPECT_EQ(0, forceDirectories(folder / "a/b/"));
    EXPECT_EQ((std::set<std::string>{"1.bmp"}), entriesOf(folder / "a/b"));
    EXPECT_EQ(0, forceDirectories("/"));
}

TEST(FrameFolder, ResolvesRelativePathsAgainstTheCurrentDirectory)
{
    TemporaryFolder folder;
    folder.enter();
    EXPECT_EQ(0, forceDirectories(""));
    EXPECT_EQ(0, forceDirectories("r/s/"));
    EXPECT_TRUE(fs::is_directory(folder / "r/s"));
    EXPECT_EQ(0, forceDirectories("./t/../u/"));
    EXPECT_TRUE(fs::is_directory(folder / "u"));
}

TEST(FrameFolder, FailsWhereARegularFileStandsInTheWay)
{
    TemporaryFolder folder;
    std::ofstream(folder / "plik") << "not a folder";
    for (const std::string& path : {folder / "plik", folder / "plik/", folder / "plik/a/b/"}) {
        EXPECT_EQ(ENOTDIR, forceDirectories(path)) << path;
        EXPECT_TRUE(fs::is_regular_file(folder / "plik"));
    }
    EXPECT_EQ(ENOENT, forceDirectories("/proc/-1/")) << "a level that cannot be created, even by root";
}

} // namespace
} // namespace stukniecia
