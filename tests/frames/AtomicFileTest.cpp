#include "AtomicFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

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
