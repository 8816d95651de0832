#include "failure/Failure.h"
#include "frames/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UnnamedFilesRefused.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// This program is linked with --wrap=close and --wrap=open (CMakeLists.txt):
// its own code's and the frames library's calls come here. A test can make
// a close fail as NFS or FUSE make it, with a write they held back until
// then (the descriptor is released all the same, as Linux always does), and
// make the folders refuse unnamed files, as file systems without O_TMPFILE do
// (UnnamedFilesRefused.h).
namespace {
std::atomic<int> closesBeforeFailure = -1; // -1: none fails
}

extern "C" int __real_close(int fd);

extern "C" int __wrap_close(int fd)
{
    const int result = __real_close(fd);
    if (closesBeforeFailure.load() < 0 || closesBeforeFailure.fetch_sub(1) != 0)
        return result;
    errno = EIO;
    return -1;
}

namespace stukniecia::testing {
namespace {

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sentence `work` threw, empty when it threw none.
template <class Work>
std::string failureOf(Work&& work)
{
    try {
        work();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

// Folders whose file system makes unnamed files, and folders whose file
// system does not, where the file is named from the start.
enum class Folders { unnamedFiles, namedOnly };

class FoldersOfKind {
protected:
    explicit FoldersOfKind(Folders folders) : named_(folders == Folders::namedOnly)
    {
        unnamedFilesRefused = named_;
    }
    ~FoldersOfKind() { unnamedFilesRefused = false; }

    // The hidden file a named temporary makes beside its target.
    std::size_t hiddenWhileWritten() const { return named_ ? 1 : 0; }

private:
    bool named_;
};

class AtomicFileKinds : public ::testing::TestWithParam<Folders>, protected FoldersOfKind {
protected:
    AtomicFileKinds() : FoldersOfKind(GetParam()) {}
};

// Nothing at the path, and nothing else in the folder, until it is complete;
// then the file alone, new or in place of an older one. Names as long as
// the file system takes are replaced too, whatever the temporary's name.
TEST_P(AtomicFileKinds, AppearsWholeAtCommitAndLeavesNothingElse)
{
    for (const std::string& name : {std::string("a.bin"), std::string(255, 'n')}) {
        SCOPED_TRACE(name.size());
        TemporaryFolder folder;
        const std::string path = folder / name;
        for (const std::string text : {"first", "second, longer"}) {
            AtomicFile file(path, "Nie zapisano %1: %2.");
            file.write(text.data(), text.size());
            EXPECT_EQ(contents(path), text == "first" ? "" : "first");
            const std::size_t older = text == "first" ? 0 : 1;
            EXPECT_EQ(folder.files().size(), older + hiddenWhileWritten());
            file.commit();
            EXPECT_EQ(contents(path), text);
            EXPECT_EQ(folder.files(), std::vector<std::string>{name});
        }
    }
}

// Given up on, or failing, it leaves the older file as it was and no
// temporary file.
TEST_P(AtomicFileKinds, NotCommittedLeavesTheOlderFile)
{
    TemporaryFolder folder;
    const std::string path = folder / "a.bin";
    std::ofstream(path) << "older";
    {
        AtomicFile file(path, "Nie zapisano %1: %2.");
        file.write("new", 3);
    }
    EXPECT_EQ(contents(path), "older");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"a.bin"});

    EXPECT_EQ(failureOf([&] { AtomicFile(folder / "no/such/file", "Nie zapisano pliku %1: %2."); }),
              "Nie zapisano pliku " + (folder / "no/such/file") + ": nie ma takiego katalogu.");
}

// What only putting the file in place would find is refused before a byte
// is written: a name longer than the folder takes, a folder of that name.
TEST_P(AtomicFileKinds, RefusesANameTheFolderCannotTakeBeforeAnyWrite)
{
    TemporaryFolder folder;
    const std::string tooLong = folder / std::string(256, 'n');
    EXPECT_EQ(failureOf([&] { AtomicFile(tooLong, "Nie zapisano filmu %1: %2."); }),
              "Nie zapisano filmu " + tooLong + ": za długa nazwa.");
    std::filesystem::create_directory(folder / "film.mp4");
    for (const std::string& path : {folder / "film.mp4", folder / "film.mp4/", folder.path().string() + "/."})
        EXPECT_EQ(failureOf([&] { AtomicFile(path, "Nie zapisano filmu %1: %2."); }),
                  "Nie zapisano filmu " + path + ": w tym miejscu jest katalog.");
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

// A muxer goes back over what it wrote: reads see the writes, wherever the
// write position is.
TEST_P(AtomicFileKinds, ReadsBackWhatWasWritten)
{
    TemporaryFolder folder;
    AtomicFile file(folder / "a.bin", "Nie zapisano %1: %2.");
    file.write("0123456789", 10);
    EXPECT_EQ(file.seek(2, SEEK_SET), 2);
    file.write("ab", 2);
    char back[16] = {};
    EXPECT_EQ(file.readAt(back, sizeof back, 1), 9u);
    EXPECT_EQ(std::string(back, 9), "1ab456789");
    EXPECT_EQ(file.readAt(back, sizeof back, 10), 0u);
    file.write("X", 1); // at 4, where the seek and the write left it
    file.commit();
    EXPECT_EQ(contents(folder / "a.bin"), "01abX56789");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileKinds, ::testing::Values(Folders::unnamedFiles, Folders::namedOnly),
                         [](const auto& info) { return info.param == Folders::unnamedFiles ? "Unnamed" : "Named"; });

// The closes commit() makes, in order: for an unnamed file, the check of
// its bytes before it is named, then its own once named; for a named one,
// its own before the rename.
struct FailingClose {
    const char* name;
    Folders folders;
    bool older;          // a file is at the path already
    int closesThatPass;  // before the one that fails
    bool committed;      // whether commit() succeeds, and so what is at the path
};

void PrintTo(const FailingClose& c, std::ostream* os)
{
    *os << c.name;
}

class AtomicFileFailingClose : public ::testing::TestWithParam<FailingClose>, protected FoldersOfKind {
protected:
    AtomicFileFailingClose() : FoldersOfKind(GetParam().folders) {}
    ~AtomicFileFailingClose() override { closesBeforeFailure = -1; }
};

// A close that fails before the name is a failed write: nothing new at the
// path, the older file as it was. Once named, the file's bytes were checked
// already, and it stays.
TEST_P(AtomicFileFailingClose, FailsTheCommitOnlyBeforeTheFileIsNamed)
{
    const FailingClose& c = GetParam();
    TemporaryFolder folder;
    const std::string path = folder / "a.bin";
    if (c.older)
        std::ofstream(path) << "older";
    AtomicFile file(path, "Nie zapisano %1: %2.");
    file.write("new", 3);
    closesBeforeFailure = c.closesThatPass;
    const std::string failure = failureOf([&] { file.commit(); });
    EXPECT_EQ(closesBeforeFailure.load(), -1) << "the close meant to fail was not made";
    closesBeforeFailure = -1;
    EXPECT_EQ(failure, c.committed ? "" : "Nie zapisano " + path + ": błąd wejścia-wyjścia.");
    EXPECT_EQ(contents(path), c.committed ? "new" : c.older ? "older" : "");
    EXPECT_EQ(folder.files(), c.committed || c.older ? std::vector<std::string>{"a.bin"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Closes, AtomicFileFailingClose,
    ::testing::Values(FailingClose{"UnnamedCheck", Folders::unnamedFiles, false, 0, false},
                      FailingClose{"UnnamedCheckOverOlder", Folders::unnamedFiles, true, 0, false},
                      FailingClose{"UnnamedOnceNamed", Folders::unnamedFiles, false, 1, true},
                      FailingClose{"UnnamedOnceNamedOverOlder", Folders::unnamedFiles, true, 1, true},
                      FailingClose{"Named", Folders::namedOnly, false, 0, false},
                      FailingClose{"NamedOverOlder", Folders::namedOnly, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a process leaving at once does: the named temporary files go first.
TEST(AtomicFileExit, RemovesTheNamedTemporaryFilesOfTheProcess)
{
    TemporaryFolder folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile unnamed(folder / "b.bin", "Nie zapisano %1: %2.");
        unnamedFilesRefused = true;
        AtomicFile named(folder / "a.bin", "Nie zapisano %1: %2.");
        named.write("x", 1);
        unnamed.write("y", 1);
        const bool madeNamed = std::filesystem::directory_iterator(folder.path()) != std::filesystem::directory_iterator();
        removeTemporaryFilesForExit();
        ::_exit(madeNamed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

} // namespace
} // namespace stukniecia::testing
