#include "export/ExportMessage.h"
#include "tests/export/support/FrameFileChecks.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace stukniecia::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> inFolder(std::vector<std::string> arguments, const TemporaryFolder& folder)
{
    for (std::string& a : arguments) {
        if (a.front() == '@')
            a = folder.path().string() + a.substr(1);
    }
    return arguments;
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments; // "@" the test's folder
    std::vector<int> closed;
    std::vector<int> readOnly;
    const char* err;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramProgressFdRefused : public ::testing::TestWithParam<RefusedCase> {};

// A --progress-fd that is not open for writing is refused before anything
// is written: had the run gone on, the number would have been the next
// file's it opened, and the lines would have gone into a frame or the video.
TEST_P(ProgramProgressFdRefused, BeforeAnyWork)
{
    TemporaryFolder folder;
    ProgramOptions options;
    options.closedFds = GetParam().closed;
    options.readOnlyFds = GetParam().readOnly;
    const ProgramResult result = runProgram(inFolder(GetParam().arguments, folder), options);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ProgramProgressFdRefused,
    ::testing::Values(
        RefusedCase{"TheNextFilesNumber",
                    {"--guests", "12", "--seed", "5", "--quiet", "--frames", "@/pf", "--progress-fd", "5"},
                    {5},
                    {},
                    "stukniecia: --progress-fd: deskryptor 5 nie jest otwarty.\n"},
        RefusedCase{"Far", {"--guests", "12", "--video", "@/p.mkv", "--progress-fd", "99"}, {99}, {},
                    "stukniecia: --progress-fd: deskryptor 99 nie jest otwarty.\n"},
        RefusedCase{"StandardOutputClosed", {"--guests", "12", "--frames", "@/pf", "--progress-fd", "1"}, {1}, {},
                    "stukniecia: --progress-fd: deskryptor 1 nie jest otwarty.\n"},
        RefusedCase{"ForReadingOnly", {"--guests", "12", "--frames", "@/pf", "--progress-fd", "4"}, {}, {4},
                    "stukniecia: --progress-fd: deskryptor 4 nie jest otwarty do zapisu.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader goes away (the window killed, `| head -1`): the run stops as
// Ctrl-C stops it, with its own status; the frames written stay, and the
// video is completed up to there.
TEST(ProgramProgressReaderGone, StopsAndKeepsWhatWasMade)
{
    TemporaryFolder folder;
    ProgramOptions options;
    options.progressPipe = 3;
    RunningProgram program(inFolder({"--guests", "60", "--seed", "3", "--frames", "@/f", "--video", "@/v.mkv",
                                     "--progress-fd", "3"},
                                    folder),
                           options);
    // Past the second of the seated guests.
    for (;;) {
        const auto line = program.progressLine();
        ASSERT_TRUE(line);
        const auto message = readExportLine(*line);
        ASSERT_TRUE(message) << *line;
        if (message->done > 40)
            break;
    }
    program.closeProgress();
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exitCode, 141) << result.err;
    const std::string told = "stukniecia: postępu nie da się już pisać do deskryptora 3 (odbiorca zniknął): "
                             "przerwano po ";
    ASSERT_EQ(result.err.rfind(told, 0), 0u) << result.err;
    const int clinks = std::stoi(result.err.substr(told.size()));
    EXPECT_EQ(result.err, told + std::to_string(clinks) + " z 1770 stuknięć; to, co zapisano, jest całe.\n");
    std::size_t frames = 0;
    for (const auto& entry : fs::directory_iterator(folder / "f/60"))
        frames += entry.path().extension() == ".bmp";
    EXPECT_EQ(frames, static_cast<std::size_t>(clinks));
    expectEveryFrameWhole(folder);
    expectNoTemporaryFile(folder);
    const auto facts = probeVideo(folder / "v.mkv");
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->frames, 30 + clinks);
}

// A reader that reads nothing (a window held up) never holds the run up:
// the lines it has no room for are left out, and the run ends as it would.
TEST(ProgramProgressReaderStuck, HoldsNothingUp)
{
    TemporaryFolder folder;
    ProgramOptions options;
    options.progressPipe = 3;
    options.progressPipeFull = true;
    const ProgramResult result =
        runProgram(inFolder({"--guests", "5", "--seed", "1", "--frames", "@/f", "--progress-fd", "3"}, folder),
                   options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.files().size(), 10u);
}

} // namespace
} // namespace stukniecia::testing
