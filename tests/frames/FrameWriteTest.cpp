#include "frames/FileSizeSignal.h"
#include "frames/FrameFiles.h"
#include "frames/FrameWriter.h"
#include "tests/frames/FrameTestPicture.h"
#include "tests/support/SpanWrite.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::entriesOf;

// One frame by a writer of its own, which has no frame before it to follow.
std::string writeFrame(const Snapshot& picture, const std::string& folderText, std::int32_t guests,
                       std::int32_t licznik)
{
    FrameWriter writer;
    return failureOfWrite(writer, picture, folderText, guests, licznik);
}

TEST(FrameWrite, WritesTheSnapshotAsFrameFileOfItsClink)
{
    TemporaryFolder folder;
    const Snapshot picture = framePicture(1280, 1024, clWhite);
    ASSERT_TRUE(written(writeFrame(picture, folder.path().string() + "/", 3, 1)));

    const std::string path = folder / "3/1.bmp";
    EXPECT_EQ(5'242'934u, fs::file_size(path));
    char signature[2] = {};
    std::ifstream(path, std::ios::binary).read(signature, 2);
    EXPECT_EQ("BM", std::string(signature, 2));
    EXPECT_TRUE(fileHolds(path, picture));
    EXPECT_EQ((std::set<std::string>{"1.bmp"}), entriesOf(folder / "3")) << "nothing else left beside it";
}

// The writer of a run encodes each frame from what changed since the one
// before; every file must still hold its own frame, also after frames that
// were not saved.
TEST(FrameWrite, FramesOfARunEachHoldTheirOwnPicture)
{
    TemporaryFolder folder;
    Bitmap bitmap;
    bitmap.setSize(40, 30, toPixel(clWhite));
    FrameWriter frames;
    std::vector<Snapshot> saved;
    for (int tick = 1; tick <= 6; ++tick) {
        for (int y = 0; y < 30; ++y)
            *testing::writableSpan(bitmap, y, (y + tick * 5) % 40, (y + tick * 5) % 40 + 1) = toPixel(0x0000FF * tick);
        const Snapshot shown = bitmap.snapshot();
        if (tick == 3)
            continue; // saving switched off for a tick
        ASSERT_TRUE(written(failureOfWrite(frames, shown, folder.path().string() + "/", 5, tick)));
        saved.push_back(shown);
    }
    int at = 0;
    for (int tick : {1, 2, 4, 5, 6})
        EXPECT_TRUE(fileHolds(folder / ("5/" + std::to_string(tick) + ".bmp"), saved[at++])) << tick;
}

TEST(FrameWrite, FileIsReadableByOthersLikeAnyNewFile)
{
    TemporaryFolder folder;
    const mode_t oldMask = ::umask(022);
    const auto failure = writeFrame(framePicture(8, 8, clWhite), folder.path().string() + "/", 2, 1);
    ::umask(oldMask);
    ASSERT_TRUE(written(failure));
    struct stat st {};
    ASSERT_EQ(0, ::stat((folder / "2/1.bmp").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 0777u);
}

TEST(FrameWrite, FolderTextWithoutTrailingSeparatorJoinsTheCount)
{
    TemporaryFolder folder;
    const Snapshot picture = framePicture(16, 12, clWhite);
    ASSERT_TRUE(written(writeFrame(picture, folder / "out", 4, 3)));
    EXPECT_TRUE(fileHolds(folder / "out4/3.bmp", picture));
}

TEST(FrameWrite, RelativeFolderTextsStartAtTheCurrentDirectory)
{
    TemporaryFolder folder;
    folder.enter();
    const Snapshot picture = framePicture(16, 12, clWhite);
    ASSERT_TRUE(written(writeFrame(picture, "", 3, 2)));
    EXPECT_TRUE(fileHolds(folder / "3/2.bmp", picture));
    ASSERT_TRUE(written(writeFrame(picture, "klatki/nowe/", 5, 1)));
    EXPECT_TRUE(fileHolds(folder / "klatki/nowe/5/1.bmp", picture));
}

TEST(FrameWrite, ReplacesAnOlderFrameOfTheSameName)
{
    TemporaryFolder folder;
    const std::string text = folder.path().string() + "/";
    ASSERT_TRUE(written(writeFrame(framePicture(40, 30, clWhite), text, 3, 3)));
    const Snapshot last = framePicture(20, 10, 0x0000FF);
    ASSERT_TRUE(written(writeFrame(last, text, 3, 3)));
    EXPECT_TRUE(fileHolds(folder / "3/3.bmp", last));
    EXPECT_EQ((std::set<std::string>{"3.bmp"}), entriesOf(folder / "3"));
}

// After a failed write: no frame file was made and no temporary file is left
// beside it; then a write to a good place still works.
void expectDroppedCleanly(const std::string& folderText, std::int32_t guests, std::int32_t licznik)
{
    std::error_code noFile;
    EXPECT_FALSE(fs::is_regular_file(framePath(folderText, guests, licznik), noFile));
    for (const std::string& name : entriesOf(countFolder(folderText, guests)))
        EXPECT_FALSE(name.starts_with(".stukniecia-")) << "left behind: " << name;

    TemporaryFolder good;
    EXPECT_TRUE(written(writeFrame(framePicture(8, 8, clWhite), good.path().string() + "/", guests, licznik)));
}

TEST(FrameWriteFailure, NamesThePathAndTheSystemsReasonWhereverTheFrameCannotBeWritten)
{
    TemporaryFolder folder;
    std::ofstream(folder / "plik") << "a regular file";
    std::ofstream(folder / "4") << "a regular file named like the count folder";
    fs::create_directories(folder / "zajete/4/3.bmp");

    const std::string longName(300, 'n');
    struct Case {
        const char* what;
        std::string folderText;
        std::int32_t guests;
        std::string failure;
    };
    const Case cases[] = {
        {"count folder under a regular file", folder / "plik/", 4,
         "Nie zapisano klatki w katalogu " + (folder / "plik/4/") + ": część ścieżki nie jest katalogiem."},
        {"count folder name taken by a regular file", folder.path().string() + "/", 4,
         "Nie zapisano klatki w katalogu " + (folder / "4/") + ": część ścieżki nie jest katalogiem."},
        {"frame path names an existing folder", folder / "zajete/", 4,
         "Nie zapisano klatki " + (folder / "zajete/4/3.bmp") + ": w tym miejscu jest katalog."},
        // /proc refuses new names even to root.
        {"count folder that cannot be created", "/proc/", -1,
         "Nie zapisano klatki w katalogu /proc/-1/: nie można utworzyć katalogu /proc/-1: nie ma takiego katalogu."},
        {"count folder that takes no new files", "/proc/", 1,
         "Nie zapisano klatki /proc/1/3.bmp: nie ma takiego katalogu."},
        {"name longer than the system takes", folder / longName, 4,
         "Nie zapisano klatki w katalogu " + (folder / (longName + "4/")) + ": nie można utworzyć katalogu " +
             (folder / (longName + "4")) + ": za długa nazwa."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.failure, writeFrame(framePicture(64, 48, clWhite), c.folderText, c.guests, 3));
        expectDroppedCleanly(c.folderText, c.guests, 3);
    }
    EXPECT_TRUE(fs::is_directory(folder / "zajete/4/3.bmp"));
    EXPECT_EQ((std::set<std::string>{"3.bmp"}), entriesOf(folder / "zajete/4"));
}

TEST(FrameWriteFailure, PictureTooLargeForTheFormatIsRefusedBeforeAnyFileIsMade)
{
    TemporaryFolder folder;
    // 4 * 40000 * 30000 bytes overflow the 32-bit size fields; the pixels are
    // never looked at, so none are needed.
    const Snapshot huge(std::make_shared<std::vector<Pixel>>(), 40000, 30000);
    EXPECT_TRUE(failedWith(EFBIG, folder / "4/7.bmp", writeFrame(huge, folder.path().string() + "/", 4, 7)));
    EXPECT_EQ(std::set<std::string>{}, entriesOf(folder / "4"));
}

// How a test's body ended in a process of its own.
constexpr int passedApart = 0;
constexpr int failedApart = 1;
constexpr int cannotRunApart = 77;

// Gives up root for the user "nobody" and no supplementary groups, so that
// permission bits bind this process as they bind any user.
bool becomeNobody()
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 && ::setresuid(uid, uid, uid) == 0
        && ::geteuid() == uid;
}

// Runs `body`, which needs permission bits to bind, as a user they bind: in
// this process, or, when the tests run as root, in a child process that has
// become nobody. The child reports its own failures; a child that cannot
// give up root, or a body that finds the bits do not bind after all, skips
// the test.
void asUserThatPermissionsBind(const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        int result = cannotRunApart;
        if (!becomeNobody()) {
            std::printf("cannot give up root: %s\n", std::strerror(errno));
        } else if (::access(fs::temp_directory_path().c_str(), W_OK | X_OK) != 0) {
            std::printf("nobody cannot make folders in %s\n", fs::temp_directory_path().c_str());
        } else {
            try {
                body();
                result = ::testing::Test::HasFailure() ? failedApart
                    : ::testing::Test::IsSkipped()     ? cannotRunApart
                                                       : passedApart;
            } catch (const std::exception& e) {
                std::printf("%s\n", e.what());
                result = failedApart;
            }
        }
        std::fflush(stdout);
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "child killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == cannotRunApart)
        GTEST_SKIP() << "no unprivileged user to run as (see the child's reason above)";
    EXPECT_EQ(passedApart, WEXITSTATUS(status)) << "the child's failures are above";
}

TEST(FrameWriteFailure, ReadOnlyCountFolderKeepsItsOlderFrame)
{
    asUserThatPermissionsBind([] {
        TemporaryFolder folder;
        const std::string text = folder.path().string() + "/";
        const Snapshot older = framePicture(32, 16, clWhite);
        ASSERT_TRUE(written(writeFrame(older, text, 4, 3)));
        fs::permissions(folder / "4", fs::perms::owner_read | fs::perms::owner_exec);
        if (::access((folder / "4").c_str(), W_OK) == 0)
            GTEST_SKIP() << "permission bits do not bind this user (CAP_DAC_OVERRIDE?)";

        EXPECT_TRUE(
            failedWith(EACCES, folder / "4/3.bmp", writeFrame(framePicture(32, 16, 0x0000FF), text, 4, 3)));
        EXPECT_TRUE(failedWith(EACCES, folder / "4/5.bmp", writeFrame(older, text, 4, 5)));
        EXPECT_EQ("Nie zapisano klatki w katalogu " + (folder / "4/2/") + ": nie można utworzyć katalogu " +
                      (folder / "4/2") + ": brak uprawnień.",
                  writeFrame(older, folder / "4/", 2, 1))
            << "a level below it cannot be created either";

        fs::permissions(folder / "4", fs::perms::owner_all);
        EXPECT_TRUE(fileHolds(folder / "4/3.bmp", older));
        expectDroppedCleanly(text, 4, 5);
        EXPECT_EQ((std::set<std::string>{"3.bmp"}), entriesOf(folder / "4"));
    });
}

// Runs `body` in a child process whose files may not grow past `limit`
// bytes. The child starts with the default dispositions a fresh process
// gets, then takes the program's own start-up step, so a file-size limit
// that kills the child fails the test. The child's exit status is body's
// result.
bool inChildWithFileSizeLimit(rlim_t limit, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        rlimit fileSize{};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child;
    EXPECT_FALSE(ended && WIFSIGNALED(status)) << "child killed by signal " << WTERMSIG(status);
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FrameWriteFailure, FileSizeLimitFailsTheFrameWithEfbigLeavingNoPartialFile)
{
    TemporaryFolder folder;
    const std::string text = folder.path().string() + "/";
    const Snapshot older = framePicture(64, 48, clWhite);
    ASSERT_TRUE(written(writeFrame(older, text, 4, 3)));

    const bool childSawEveryOutcome = inChildWithFileSizeLimit(1 << 20, [&] {
        const Snapshot large = framePicture(1280, 1024, 0x0000FF);
        FrameWriter frames;
        const bool freshFailed = failedWith(EFBIG, folder / "4/4.bmp", failureOfWrite(frames, large, text, 4, 4));
        const bool replacementFailed = failedWith(EFBIG, folder / "4/3.bmp", failureOfWrite(frames, large, text, 4, 3));
        const bool smallStillWritten = written(failureOfWrite(frames, framePicture(64, 48, 0x00FF00), text, 4, 5));
        return freshFailed && replacementFailed && smallStillWritten;
    });
    EXPECT_TRUE(childSawEveryOutcome);

    EXPECT_TRUE(fileHolds(folder / "4/3.bmp", older));
    EXPECT_EQ((std::set<std::string>{"3.bmp", "5.bmp"}), entriesOf(folder / "4"));
}

} // namespace
} // namespace stukniecia
