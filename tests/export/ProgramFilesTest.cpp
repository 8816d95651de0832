#include "FileContents.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Formats, ProgramVideoBytes, ::testing::Values(".mp4", ".webm", ".mkv", ".gif"),
                         [](const auto& info) { return std::string(info.param + 1); });

} // namespace
} // namespace stukniecia::testing
