#include "tests/export/support/FrameFileChecks.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/TemporaryFolder.h"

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

// The export program says its failures in the program's language, the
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
// whole and told, the video is removed and an older file of that name is kept.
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
    const auto files = folder.files();
    const auto frames = std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".bmp"); });
    EXPECT_GT(frames, 1); // some frames were written before the video gave up
    EXPECT_EQ(files.size(), static_cast<std::size_t>(frames) + 1) << "only v.mkv beside the frames";
    EXPECT_EQ(result.err, "stukniecia: Nie zapisano filmu " + (folder / "v.mkv") + ": plik byłby za duży. Klatki do "
                          "stuknięcia " + std::to_string(frames) + " są w katalogu " + (folder / "f/20/") + ".\n");
    expectEveryFrameWhole(folder);
    std::ifstream older(folder / "v.mkv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older video");
}

// A frame that cannot be written (a folder in its place) ends the run there,
// as a stop does: the video is completed up to that clink, and told.
TEST(ProgramOutputFailure, TheOtherOutputIsCompletedUpToThere)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "f/6/4.bmp");
    const ProgramResult result =
        runProgram({"--guests", "6", "--seed", "2", "--frames", folder / "f", "--video", folder / "v.mkv"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "stukniecia: Nie zapisano klatki " + (folder / "f/6/4.bmp") +
                              ": w tym miejscu jest katalog. Film " + (folder / "v.mkv") +
                              " zapisano do stuknięcia 4 z 15.\n");
    const auto video = probeVideo(folder / "v.mkv");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->frames, 30 + 4); // the seated guests for a second, then clinks 1 to 4
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / ("f/6/" + std::to_string(k) + ".bmp"))) << k;
}

// For the program that runs the export: the sentence once more, on the
// progress descriptor.
TEST(ProgramProgressStream, EndsWithTheFailure)
{
    TemporaryFolder folder;
    const ProgramResult result =
        runProgram({"--seed", "1", "--video", folder / "brak/x.mp4", "--progress-fd", "1"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "failure Nie zapisano filmu " + (folder / "brak/x.mp4") + ": nie ma takiego katalogu.\n");
}

// The export's program is looked for only where this program is: one
// planted in the working folder and on PATH is never run.
TEST(ProgramExportProgram, IsNeverTakenFromTheWorkingFolderOrPath)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy_file(programPath(), folder / "bin/stukniecia");
    {
        std::ofstream planted(folder / "stukniecia-export");
        planted << "#!/bin/sh\ntouch " << (folder / "planted-ran") << "\n";
    }
    std::filesystem::permissions(folder / "stukniecia-export", std::filesystem::perms::owner_all);
    ProgramOptions options;
    options.program = folder / "bin/stukniecia";
    options.workingDirectory = folder.path().string();
    options.environment = {"PATH=" + folder.path().string() + ":/usr/bin:/bin"};
    const ProgramResult result = runProgram({"--seed", "1", "--video", "x.mp4"}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("stukniecia: Nie znaleziono programu eksportu ani w " + (folder / "bin/stukniecia-export") +
                                   ", ani w ",
                               0),
              0u)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "planted-ran"));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.mp4"));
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
    std::filesystem::create_symlink(folder / "nic", folder / "link");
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
                       "Nie zapisano klatek w katalogu @/plik/f/2/: część ścieżki nie jest katalogiem."},
        // Told before the room, which such a file system reports as none.
        UnwritableCase{"FramesWhereNoFolderCanBeMade", {"--seed", "1", "--frames", "/proc/nope"},
                       "Nie zapisano klatek w katalogu /proc/nope/4/: nie można utworzyć katalogu /proc/nope: nie ma "
                       "takiego katalogu."},
        UnwritableCase{"FramesThroughADanglingLink", {"--seed", "1", "--frames", "@/link"},
                       "Nie zapisano klatek w katalogu @/link/4/: @/link to dowiązanie symboliczne do miejsca, "
                       "którego nie ma."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stukniecia::testing
