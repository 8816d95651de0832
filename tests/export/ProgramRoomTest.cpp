#include "tests/export/support/FrameFileChecks.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace stukniecia::testing {
namespace {

// A tmpfs of a known size at a fresh folder, mounted in a mount namespace of
// this test process's own (the programs it starts share it), so the host
// never sees it. Needs CAP_SYS_ADMIN, as CI has it (root).
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& megabytes)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = std::string("no mount namespace of our own: ") + std::strerror(errno);
            return;
        }
        const std::string size = "size=" + megabytes + "m";
        if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, size.c_str()) != 0) {
            why_ = std::string("no tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.path().c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const TemporaryFolder& folder() const { return folder_; }

private:
    TemporaryFolder folder_;
    bool mounted_ = false;
    std::string why_;
};

// 7 frames' blocks (6 clinks, the last written again) do not fit in 16 MiB:
// refused before the first frame, both amounts named, nothing written.
TEST(ProgramRoom, RunThatDoesNotFitIsRefusedBeforeItsFirstFrame)
{
    SmallFileSystem small("16");
    if (!small.mounted())
        GTEST_SKIP() << small.why();
    const TemporaryFolder& folder = small.folder();
    const ProgramResult result = runProgram({"--guests", "4", "--seed", "1", "--frames", folder / "f"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "stukniecia: Nie zapisano klatek w katalogu " + (folder / "f/4/") +
                              ": potrzeba 36,7 MB, wolne 16,8 MB.\n");
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

// The amounts in the language's numbers.
TEST(ProgramRoom, RefusalIsToldInTheUsersLanguage)
{
    SmallFileSystem small("16");
    if (!small.mounted())
        GTEST_SKIP() << small.why();
    const TemporaryFolder& folder = small.folder();
    ProgramOptions options;
    options.environment = {"LANGUAGE=en"};
    const ProgramResult result = runProgram({"--guests", "4", "--seed", "1", "--frames", folder / "f"}, options);
    EXPECT_EQ(result.err, "stukniecia: Could not save the frames in the folder " + (folder / "f/4/") +
                              ": 36.7 MB needed, 16.8 MB free.\n");
}

// 24 MiB hold a 3-guest run's frames; the same run again fits too, since
// the files it replaces give their room back.
TEST(ProgramRoom, FilesTheRunReplacesCountAsRoom)
{
    SmallFileSystem small("24");
    if (!small.mounted())
        GTEST_SKIP() << small.why();
    const TemporaryFolder& folder = small.folder();
    const std::vector<std::string> run{"--guests", "3", "--seed", "1", "--frames", folder / "f"};
    const std::vector<std::string> frames{"f/3/1.bmp", "f/3/2.bmp", "f/3/3.bmp"};
    const ProgramResult first = runProgram(run);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(folder.files(), frames);
    const ProgramResult again = runProgram(run);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(folder.files(), frames);
    expectEveryFrameWhole(folder);
}

} // namespace
} // namespace stukniecia::testing
