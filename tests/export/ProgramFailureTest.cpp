#include "FrameFileChecks.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VideoProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <signal.h>
#include <sys/stat.h>

namespace stukniecia::testing {
namespace {


// A file-size limit below one frame: the first frame cannot be written, and
// no part of it stays behind.
TEST(ProgramFileSizeLimit, FrameThatDoesNotFitEndsTheExportWithNothingHalfWritten)
{
    TemporaryFolder folder;
    ProgramOptions options;
    options.fileSizeLimit = 1'000'000;
    const ProgramResult result = runProgram({"--guests", "3", "--seed", "1", "--frames", folder / "f"}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "stukniecia: Nie zapisano klatki " + (folder / "f/3/1.bmp") + ": plik byłby za duży.\n");
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

// The export module says its failures in the program's language, the
// system's reasons with them.
TEST(ProgramFileSizeLimit, FailuresAreToldInTheUsersLanguage)
{
    TemporaryFolder folder;
    ProgramOptions options;
    options.fileSizeLimit = 1'000'000;
    options.environment = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"};
    const ProgramResult frames = runProgram({"--guests", "3", "--seed", "1", "--frames", folder / "f"}, options);
    EXPECT_EQ(frames.err, "stukniecia: Could not save the frame " + (folder / "f/3/1.bmp") +
                              ": the file would be too large.\n");
    const ProgramResult video = runProgram({"--guests", "20", "--seed", "2", "--video", folder / "v.mkv"}, options);
    EXPECT_EQ(video.err,
              "stukniecia: Could not save the video " + (folder / "v.mkv") + ": the file would be too large.\n");
}

// Frames fit, the video grows past the limit: the frames written so far are
// whole, the video is removed and an older file of that name is kept.
TEST(ProgramFileSizeLimit, VideoThatOutgrowsItIsRemovedAndTheOlderOneKept)
{
    TemporaryFolder folder;
    {
        std::ofstream(folder / "v.mkv") << "an older video";
    }
    ProgramOptions options;
    options.fileSizeLimit = 6'000'000;
    const ProgramResult result =
        runProgram({"--guests", "20", "--seed", "2", "--frames", folder / "f", "--video", folder / "v.mkv"}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "stukniecia: Nie zapisano filmu " + (folder / "v.mkv") + ": plik byłby za duży.\n");
    const auto files = folder.files();
    EXPECT_GT(files.size(), 2u); // some frames were written before the video gave up
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return !f.ends_with(".bmp"); }), 1)
        << "only v.mkv beside the frames";
    expectEveryFrameWhole(folder);
    std::ifstream older(folder / "v.mkv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older video");
}

struct UnwritableCase {
    const char* name;
    std::vector<std::string> arguments; // "@" stands for the test's folder
    const char* message;                // after "stukniecia: ", "@" again the folder
};

void PrintTo(const UnwritableCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

std::string withFolder(std::string text, const TemporaryFolder& folder)
{
    for (std::size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, folder.path().string());
    return text;
}

TEST_P(ProgramUnwritable, IsToldBeforeAnyFrame)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "film.mp4");
    {
        std::ofstream(folder / "plik") << "x";
    }
    std::vector<std::string> arguments;
    for (const std::string& a : GetParam().arguments)
        arguments.push_back(withFolder(a, folder));
    const ProgramResult result = runProgram(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "stukniecia: " + withFolder(GetParam().message, folder) + "\n");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"plik"});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramUnwritable,
    ::testing::Values(
        UnwritableCase{"VideoInAMissingFolder", {"--seed", "1", "--video", "@/brak/x.mp4"},
                       "Nie zapisano filmu @/brak/x.mp4: nie ma takiego katalogu."},
        UnwritableCase{"VideoOverAFolder", {"--seed", "1", "--video", "@/film.mp4"},
                       "Nie zapisano filmu @/film.mp4: w tym miejscu jest katalog."},
        UnwritableCase{"VideoUnderAFile", {"--seed", "1", "--video", "@/plik/x.webm"},
                       "Nie zapisano filmu @/plik/x.webm: część ścieżki nie jest katalogiem."},
        UnwritableCase{"FramesUnderAFile", {"--seed", "1", "--guests", "2", "--frames", "@/plik/f"},
                       "Nie zapisano klatki w katalogu @/plik/f/2/: część ścieżki nie jest katalogiem."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stukniecia::testing
