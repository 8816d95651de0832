#include "tests/export/support/FrameFileChecks.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/stat.h>

namespace stukniecia::testing {
namespace {

namespace fs = std::filesystem;

constexpr auto patience = std::chrono::seconds(60);

// Waits until `ready` holds, or gives up.
template <class Ready>
bool waitUntil(Ready ready)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::size_t framesIn(const std::string& countFolder)
{
    std::error_code missing;
    std::size_t frames = 0;
    for (const auto& entry : fs::directory_iterator(countFolder, missing)) {
        if (entry.path().extension() == ".bmp")
            ++frames;
    }
    return frames;
}

// The largest file the program has open in `folder` itself that has no name
// yet: the video being written there. 0 when there is none. Only that folder:
// the program can hold other unnamed files (a frame in a subfolder, a
// sanitizer's own).
std::uintmax_t largestUnnamedFile(pid_t pid, const fs::path& folder)
{
    const std::string deleted = " (deleted)";
    std::uintmax_t largest = 0;
    std::error_code gone;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : fs::directory_iterator(fds, gone)) {
        const std::string target = fs::read_symlink(entry.path(), gone).string();
        struct stat status {};
        if (!gone && target.ends_with(deleted) &&
            fs::path(target.substr(0, target.size() - deleted.size())).parent_path() == folder &&
            ::stat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            largest = std::max<std::uintmax_t>(largest, static_cast<std::uintmax_t>(status.st_size));
    }
    return largest;
}

bool videoUnderWay(pid_t pid, const fs::path& folder)
{
    const fs::path where = fs::canonical(folder);
    return waitUntil([&] { return largestUnnamedFile(pid, where) > 20'000; });
}

class ProgramStopSignal : public ::testing::TestWithParam<int> {};

// SIGINT or SIGTERM halfway: exit 128 + the signal, and the video is
// finished so that it plays what was encoded; frames written are whole, one
// for each clink drawn, the last one drawn among them.
TEST_P(ProgramStopSignal, LeavesAPlayableVideoAndWholeFrames)
{
    TemporaryFolder folder;
    const std::string video = folder / "v.mp4";
    RunningProgram program({"--guests", "60", "--seed", "3", "--frames", folder / "f", "--video", video});
    ASSERT_TRUE(videoUnderWay(program.pid(), folder.path()));
    program.signal(GetParam());
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exitCode, 128 + GetParam()) << result.err;
    const std::string told = "przerwano po ";
    const std::size_t at = result.err.find(told);
    ASSERT_NE(at, std::string::npos) << result.err;
    EXPECT_EQ(framesIn(folder / "f/60"), std::stoul(result.err.substr(at + told.size()))) << result.err;

    const auto facts = probeVideo(video);
    ASSERT_TRUE(facts);
    EXPECT_GT(facts->frames, 0);
    EXPECT_LT(facts->frames, 30 + 1770 + 90);
    EXPECT_NEAR(facts->duration, facts->frames / 30.0, 0.1);
    expectNoTemporaryFile(folder);
    expectEveryFrameWhole(folder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramStopSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

struct IgnoredCase {
    const char* name;
    std::vector<int> ignored; // as the program was started with them
    int sent;
    int exitCode;
};

void PrintTo(const IgnoredCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramStartedIgnoring : public ::testing::TestWithParam<IgnoredCase> {};

// A stop signal ignored by whoever started the program (a script's
// background job) stays ignored all through the run: the video is made
// whole and the run ends as if nothing came. One not ignored still stops,
// and the window's cancel is obeyed whatever was ignored.
TEST_P(ProgramStartedIgnoring, ObeysOnlyWhatWasNotIgnored)
{
    TemporaryFolder folder;
    const std::string video = folder / "v.mp4";
    ProgramOptions options;
    options.ignoredSignals = GetParam().ignored;
    RunningProgram program({"--guests", "30", "--seed", "7", "--video", video}, options);
    ASSERT_TRUE(videoUnderWay(program.pid(), folder.path()));
    program.signal(GetParam().sent);
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    expectNoTemporaryFile(folder);
    const auto facts = probeVideo(video);
    switch (GetParam().exitCode) {
    case 0:
        EXPECT_EQ(result.err, "");
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->frames, 30 + 435 + 90);
        break;
    case 128 + SIGUSR1:
        EXPECT_FALSE(fs::exists(video));
        break;
    default:
        ASSERT_TRUE(facts) << result.err;
        EXPECT_LT(facts->frames, 30 + 435 + 90);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ProgramStartedIgnoring,
    ::testing::Values(IgnoredCase{"SigintIgnored", {SIGINT}, SIGINT, 0},
                      IgnoredCase{"SigtermIgnored", {SIGTERM}, SIGTERM, 0},
                      IgnoredCase{"SigintIgnoredSigtermStops", {SIGINT}, SIGTERM, 128 + SIGTERM},
                      IgnoredCase{"AllIgnoredCancelStillCancels", {SIGINT, SIGTERM, SIGUSR1}, SIGUSR1, 128 + SIGUSR1}),
    [](const auto& info) { return std::string(info.param.name); });

// A second Ctrl-C while the first one's stop is being completed: out at once,
// with whole frames and no video unless it was complete by then (an
// unfinished one is no file at all).
TEST(ProgramStopSignalTwice, LeavesCompleteFilesOnly)
{
    TemporaryFolder folder;
    const std::string video = folder / "v.mkv";
    RunningProgram program({"--guests", "60", "--seed", "3", "--frames", folder / "f", "--video", video});
    ASSERT_TRUE(waitUntil([&] { return framesIn(folder / "f/60") >= 20; }));
    program.signal(SIGINT);
    program.signal(SIGINT);
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exitCode, 130) << result.err;
    expectNoTemporaryFile(folder);
    expectEveryFrameWhole(folder);
    if (result.err.find("przerwano natychmiast") != std::string::npos) {
        // The video can have got its name just before the second signal
        // was taken; then it is whole.
        if (fs::exists(video)) {
            EXPECT_TRUE(probeVideo(video)) << result.err;
        }
    } else {
        // Both came only once the first stop was complete.
        EXPECT_TRUE(probeVideo(video)) << result.err;
    }
}

// The cancel signal, as the window's "Anuluj" sends it: no video and no
// temporary file, an older file of that name as it was; meanwhile the
// progress came as lines of frames done and of the whole run.
TEST(ProgramCancelSignal, LeavesNothingAndToldItsProgress)
{
    TemporaryFolder folder;
    const std::string video = folder / "v.mp4";
    {
        std::ofstream(video) << "an older video";
    }
    RunningProgram program({"--guests", "60", "--seed", "3", "--video", video, "--progress-fd", "1"});
    ASSERT_TRUE(videoUnderWay(program.pid(), folder.path()));
    program.signal(SIGUSR1);
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exitCode, 128 + SIGUSR1) << result.err;
    EXPECT_EQ(folder.files(), std::vector<std::string>{"v.mp4"});
    std::ifstream older(video);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older video");

    std::istringstream lines(result.out);
    std::string word;
    long long done = 0;
    long long total = 0;
    long long previous = -1;
    int count = 0;
    while (lines >> word >> done >> total) {
        EXPECT_EQ(word, "progress");
        EXPECT_EQ(total, 30 + 1770 + 90);
        EXPECT_GE(done, previous);
        previous = done;
        ++count;
    }
    EXPECT_TRUE(lines.eof()) << result.out;
    EXPECT_GT(count, 0);
    EXPECT_GT(previous, 0);
}

struct KillCase {
    const char* name;
    std::vector<std::string> arguments; // "@" the test's folder
    bool frames;                        // under way once frames are there, else once the video grows
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramKilled : public ::testing::TestWithParam<KillCase> {};

// SIGKILL gives the program no say: what it was writing had no name yet.
TEST_P(ProgramKilled, LeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& a : arguments) {
        if (a.front() == '@')
            a = folder.path().string() + a.substr(1);
    }
    RunningProgram program(arguments);
    if (GetParam().frames)
        ASSERT_TRUE(waitUntil([&] { return framesIn(folder / "f/60") >= 20; }));
    else
        ASSERT_TRUE(videoUnderWay(program.pid(), folder.path()));
    program.signal(SIGKILL);
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.signal, SIGKILL);
    expectNoTemporaryFile(folder);
    expectEveryFrameWhole(folder);
    EXPECT_FALSE(fs::exists(folder / "v.mp4"));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ProgramKilled,
    ::testing::Values(KillCase{"Frames", {"--guests", "60", "--seed", "4", "--frames", "@/f"}, true},
                      KillCase{"Video", {"--guests", "60", "--seed", "4", "--video", "@/v.mp4"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that never ends fails its test with a word, killed before CTest's
// timeout would end the test and leave it running.
TEST(ProgramRunDeadline, KillsARunThatDoesNotEnd)
{
    ProgramOptions options;
    options.program = "/bin/sleep";
    options.deadline = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    const ProgramResult result = runProgram({"60"}, options);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(result.signal, SIGKILL);
    EXPECT_NE(result.err.find("did not end within 300 ms"), std::string::npos) << result.err;
}

} // namespace
} // namespace stukniecia::testing
