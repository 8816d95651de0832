/*
 * Loads the export module at run time and puts its jobs through a whole run, a cancel and a path
 * that cannot be written. The tests share one loaded module, and each that makes a job first
 * asserts that loading worked. Videos go to a temporary folder of the test's own; a finished one
 * is decoded and compared with what the command line program writes for the same guests and seed.
 */
#include "ExportModuleLoader.h"
#include "FileContents.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VideoProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace stukniecia::testing {
namespace {

namespace fs = std::filesystem;

// The module as the window loads it, from where this build put it.
const ExportModuleLoader& module()
{
    // Loaded on the first call and kept until the process exits, so the jobs made from it are gone
    // before it is.
    static const ExportModuleLoader loaded = ExportModuleLoader::load(STUK_EXPORT_MODULE);
    return loaded;
}

// The default 6 guests and seed 11 are also written out in the command line's arguments below;
// change them together, or the two videos differ.
ExportOptions jobOptions(const std::string& video, std::int32_t guests = 6, std::uint64_t seed = 11)
{
    ExportOptions options;
    options.guests = guests;
    options.seed = seed;
    options.videoFile = video;
    return options;
}

// Every decoded frame's pixels, as the decoder gives them.
std::vector<std::string> decodedFrames(const std::string& path)
{
    std::vector<std::string> frames;
    const auto facts = probeVideo(path, [&](const AVFrame& frame) {
        std::string bytes;
        for (int y = 0; y < frame.height; ++y)
            bytes.append(reinterpret_cast<const char*>(frame.data[0] + y * frame.linesize[0]),
                         static_cast<std::size_t>(frame.linesize[0]));
        frames.push_back(std::move(bytes));
    });
    // An ASSERT could not be used in a function that returns a value, so a file that cannot be
    // read is recorded as a failure and the frames gathered so far are returned.
    EXPECT_TRUE(facts) << path;
    return frames;
}

TEST(ExportJobModule, LoadsOrSaysWhyNot)
{
    ASSERT_TRUE(module().loaded()) << module().failure();
    const ExportModuleLoader missing = ExportModuleLoader::load("/nonexistent/stukniecia-export.so");
    EXPECT_FALSE(missing.loaded());
    // rfind from position 0 matches only at the very start; the reason after the colon is left
    // open.
    EXPECT_EQ(missing.failure().rfind("Nie wczytano modułu eksportu /nonexistent/stukniecia-export.so: ", 0), 0u)
        << missing.failure();
}

class ExportJobVideo : public ::testing::TestWithParam<const char*> {};

// The window's video is the command line's: the same count and seed give
// the same decoded frames, and the job's progress ends at its total.
TEST_P(ExportJobVideo, IsTheCommandLinesVideo)
{
    ASSERT_TRUE(module().loaded()) << module().failure();
    TemporaryFolder folder;
    const std::string jobFile = folder / (std::string("job") + GetParam());
    const std::string lineFile = folder / (std::string("line") + GetParam());
    const auto job = module().makeJob(jobOptions(jobFile));
    ASSERT_TRUE(job);
    // The total reads 0 until the job runs, so whoever shows the progress must not divide by it
    // unchecked.
    EXPECT_EQ(job->progress().total, 0);
    const ExportJobResult result = job->run();
    ASSERT_EQ(result.outcome, ExportJobResult::Outcome::done) << result.failure;
    const ExportProgress progress = job->progress();
    // The parts add up to 135, the number of frames decoded below.
    EXPECT_EQ(progress.total, 30 + 15 + 90);
    EXPECT_EQ(progress.done, progress.total);

    const ProgramResult line = runProgram({"--guests", "6", "--seed", "11", "--video", lineFile});
    ASSERT_EQ(line.exitCode, 0) << line.err;
    const auto jobFrames = decodedFrames(jobFile);
    EXPECT_EQ(jobFrames.size(), 135u);
    // Compared inside EXPECT_TRUE, a mismatch does not print the raw bytes of the frames.
    EXPECT_TRUE(jobFrames == decodedFrames(lineFile));
}

// substr(1) drops the dot, which a GoogleTest name may not contain: ".gif" becomes "gif".
INSTANTIATE_TEST_SUITE_P(Formats, ExportJobVideo, ::testing::Values(".gif", ".mp4"),
                         [](const auto& info) { return std::string(info.param).substr(1); });

// Cancelled from another thread halfway, or before it starts: no video and
// no temporary file; an older file of that name stays.
TEST(ExportJobCancel, LeavesNothingOnDisk)
{
    ASSERT_TRUE(module().loaded()) << module().failure();
    TemporaryFolder folder;
    const std::string video = folder / "film.mkv";
    {
        // The unnamed stream closes at the end of the statement, so the older video is on disk
        // before the job starts.
        std::ofstream(video) << "an older video";
    }
    const auto job = module().makeJob(jobOptions(video, 40, 2));
    ASSERT_TRUE(job);
    // Atomic because this thread polls it while the worker runs; result is plain and may be read
    // only after the join.
    std::atomic<bool> ended = false;
    ExportJobResult result;
    std::thread worker([&] {
        result = job->run();
        ended = true;
    });
    // Waits for 50 steps so that the cancel lands in the middle of the run. If the job ends
    // sooner, ended breaks the loop, which would otherwise never finish.
    while (job->progress().done < 50 && !ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    job->cancel();
    worker.join();
    EXPECT_EQ(result.outcome, ExportJobResult::Outcome::cancelled);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"film.mkv"});
    EXPECT_EQ(fileContents(video), "an older video");

    const auto early = module().makeJob(jobOptions(folder / "nowy.mp4"));
    // A cancel that comes first is remembered: the later run gives cancelled and creates no
    // nowy.mp4.
    early->cancel();
    EXPECT_EQ(early->run().outcome, ExportJobResult::Outcome::cancelled);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"film.mkv"});
}

TEST(ExportJobFailure, NamesThePathAndTheReason)
{
    ASSERT_TRUE(module().loaded()) << module().failure();
    TemporaryFolder folder;
    // Nothing creates the directory brak, so the job must fail, with the full path in its
    // sentence.
    const auto job = module().makeJob(jobOptions(folder / "brak/film.gif"));
    const ExportJobResult result = job->run();
    EXPECT_EQ(result.outcome, ExportJobResult::Outcome::failed);
    EXPECT_EQ(result.failure, "Nie zapisano filmu " + (folder / "brak/film.gif") + ": nie ma takiego katalogu.");
}

} // namespace
} // namespace stukniecia::testing
