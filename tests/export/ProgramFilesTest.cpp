#include "tests/export/support/FileContents.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace stukniecia::testing {
namespace {

class ProgramVideoBytes : public ::testing::TestWithParam<const char*> {};

// Two exports with the same arguments are the same file, byte for byte: no
// random ids, no time of writing.
TEST_P(ProgramVideoBytes, AreTheSameForTheSameArguments)
{
    TemporaryFolder folder;
    std::string bytes[2];
    for (std::string& run : bytes) {
        const std::string path = folder / (std::string("v") + GetParam());
        const ProgramResult result = runProgram({"--guests", "5", "--seed", "11", "--fps", "10", "--video", path});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        run = fileContents(path);
        ASSERT_FALSE(run.empty());
    }
    EXPECT_TRUE(bytes[0] == bytes[1]);
}

// A name is the bytes it was given as: each is written, then replaced, and
// a file whose name looks the same on screen is left alone.
TEST(ProgramFileNames, AreTheBytesGiven)
{
    TemporaryFolder folder;
    const std::string lookAlike = "\xef\xbf\xbd.gif"; // U+FFFD, what a lossy decoding makes of the others
    {
        std::ofstream(folder / lookAlike) << "another file";
    }
    const std::vector<std::string> names{"\xfe.gif", "\xff.gif", "a\nb.gif", std::string(251, 'n') + ".gif"};
    for (const std::string& name : names) {
        for (int run = 0; run < 2; ++run) {
            const ProgramResult result = runProgram(
                {"--guests", "3", "--seed", "1", "--fps", "10", "--lead", "0", "--hold", "0", "--video", folder / name});
            ASSERT_EQ(result.exitCode, 0) << result.err;
        }
    }
    std::vector<std::string> expected = names;
    expected.push_back(lookAlike);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.files(), expected);
    EXPECT_EQ(fileContents(folder / lookAlike), "another file");
}

INSTANTIATE_TEST_SUITE_P(Formats, ProgramVideoBytes, ::testing::Values(".mp4", ".webm", ".mkv", ".gif"),
                         [](const auto& info) { return std::string(info.param + 1); });

} // namespace
} // namespace stukniecia::testing
