#include "AtomicFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

// This program is linked with --wrap=close (CMakeLists.txt): its own code's
// and the frames library's close() come here, and a test can make one fail
// as NFS or FUSE make it, with a write they held back until then. The
// descriptor is released all the same, as Linux always does.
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

using Temporary = AtomicFile::Temporary;

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicFileKinds : public ::testing::TestWithParam<Temporary> {};

// Nothing at the path, and nothing else in the folder, until it is complete;
// then the file alone, new or in place of an older one.
TEST_P(AtomicFileKinds, AppearsWholeAtCommitAndLeavesNothingElse)
{
    TemporaryFolder folder;
    const std::string path = folder / "a.bin";
    for (const std::string text : {"first", "second, longer"}) {
        AtomicFile file(path, GetParam());
        ASSERT_TRUE(file.isOpen()) << file.error();
        EXPECT_EQ(file.isUnnamed(), GetParam() == Temporary::unnamed); // $TMPDIR's file systems all have them
        ASSERT_TRUE(file.write(text.data(), text.size()));
        EXPECT_EQ(contents(path), text == "first" ? "" : "first");
        const std::size_t older = text == "first" ? 0 : 1;
        EXPECT_EQ(folder.files().size(), older + (GetParam() == Temporary::named ? 1 : 0));
        ASSERT_TRUE(file.commit()) << file.error();
        EXPECT_EQ(contents(path), text);
        EXPECT_EQ(folder.files(), std::vector<std::string>{"a.bin"});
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
        AtomicFile file(path, GetParam());
        ASSERT_TRUE(file.write("new", 3));
    }
    EXPECT_EQ(contents(path), "older");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"a.bin"});

    AtomicFile missing(folder / "no/such/folder", GetParam());
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_FALSE(missing.commit());
}

// A muxer goes back over what it wrote: reads see the writes, wherever the
// write position is.
TEST_P(AtomicFileKinds, ReadsBackWhatWasWritten)
{
    TemporaryFolder folder;
    AtomicFile file(folder / "a.bin", GetParam());
    ASSERT_TRUE(file.write("0123456789", 10));
    EXPECT_EQ(file.seek(2, SEEK_SET), 2);
    ASSERT_TRUE(file.write("ab", 2));
    char back[16] = {};
    EXPECT_EQ(file.readAt(back, sizeof back, 1), 9);
    EXPECT_EQ(std::string(back, 9), "1ab456789");
    EXPECT_EQ(file.readAt(back, sizeof back, 10), 0);
    ASSERT_TRUE(file.write("X", 1)); // at 4, where the seek and the write left it
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(folder / "a.bin"), "01abX56789");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileKinds, ::testing::Values(Temporary::unnamed, Temporary::named),
                         [](const auto& info) { return info.param == Temporary::unnamed ? "Unnamed" : "Named"; });

// The closes commit() makes, in order: for an unnamed file, the check of
// its bytes before it is named, then its own once named; for a named one,
// its own before the rename.
struct FailingClose {
    const char* name;
    Temporary temporary;
    bool older;          // a file is at the path already
    int closesThatPass;  // before the one that fails
    bool committed;      // what commit() says, and so what is at the path
};

void PrintTo(const FailingClose& c, std::ostream* os)
{
    *os << c.name;
}

class AtomicFileFailingClose : public ::testing::TestWithParam<FailingClose> {
protected:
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
    AtomicFile file(path, c.temporary);
    ASSERT_TRUE(file.write("new", 3)) << file.error();
    closesBeforeFailure = c.closesThatPass;
    EXPECT_EQ(file.commit(), c.committed);
    EXPECT_EQ(closesBeforeFailure.load(), -1) << "the close meant to fail was not made";
    closesBeforeFailure = -1;
    EXPECT_EQ(file.error(), c.committed ? 0 : EIO);
    EXPECT_EQ(contents(path), c.committed ? "new" : c.older ? "older" : "");
    EXPECT_EQ(folder.files(), c.committed || c.older ? std::vector<std::string>{"a.bin"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Closes, AtomicFileFailingClose,
    ::testing::Values(FailingClose{"UnnamedCheck", Temporary::unnamed, false, 0, false},
                      FailingClose{"UnnamedCheckOverOlder", Temporary::unnamed, true, 0, false},
                      FailingClose{"UnnamedOnceNamed", Temporary::unnamed, false, 1, true},
                      FailingClose{"UnnamedOnceNamedOverOlder", Temporary::unnamed, true, 1, true},
                      FailingClose{"Named", Temporary::named, false, 0, false},
                      FailingClose{"NamedOverOlder", Temporary::named, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a process leaving at once does: the named temporary files go first.
TEST(AtomicFileExit, RemovesTheNamedTemporaryFilesOfTheProcess)
{
    TemporaryFolder folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile named(folder / "a.bin", Temporary::named);
        AtomicFile unnamed(folder / "b.bin");
        const bool written = named.write("x", 1) && unnamed.write("y", 1);
        removeTemporaryFilesForExit();
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

} // namespace
} // namespace stukniecia::testing
