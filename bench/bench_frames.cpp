// Frames written as a run writes them, against the least a program can do to
// put the same bytes on disk whole. Both sides put every file of 5,242,934
// bytes in place only once it is complete: the plain side opens a new file
// with O_CREAT | O_EXCL beside its target, writes it, closes it and renames
// it over the target; ours, as a run does, writes an unnamed file (O_TMPFILE)
// in the target's folder and links it in place, renamed over an older file
// (that difference on its own is measured below). In `overwrite` the target
// is always the same name, so each file replaces the one before it, in
// `fresh` every frame gets a name of its own and all of them stay until the
// end. What only our side does, and what the ratio therefore prices:
// building the paths, the stat of the count folder, the link, and bringing
// the in-memory BMP file up to the new picture (the changed spans of a line
// and a caption). The plain side writes one fixed, already encoded frame.
//
// The two sides take turns in one run, a batch of frames each, so that both
// meet the same machine: the same other load, the same state of the page
// cache. Several GB go through each side, well past what the kernel lets pile
// up unwritten (vm.dirty_ratio), so its write-back is part of what both sides
// wait for. Each pair of batches gives one ratio, frames per second of ours
// over the plain side's; the counters are the median of those ratios and its
// quartiles. Drawing the picture is not timed.
//
// Unnamed against named: our frames as the run writes them (unnamed
// temporary files, O_TMPFILE, linked in place) against the same writer on a
// folder that refuses unnamed files, where it falls back to named temporary
// files renamed in place, the way frames were written before a kill could
// no longer leave them behind. The refusal is this program's own: it is
// linked with --wrap=open, and its open() fails O_TMPFILE with EOPNOTSUPP,
// as such a file system does, while the named side writes (every open of
// both sides goes through that wrapper). Same pictures, same count folder,
// fresh names, the two sides taking turns batch by batch as above.
// Figures (--benchmark_filter=UnnamedAgainstNamed, 3 GB a side, 72 pairs;
// three runs on 8 cores shared with other builds and test runs, load 22 to
// 30): medians of the paired ratios 0.968 (quartiles 0.79–1.14), 0.991
// (0.91–1.04) and 0.977 (0.87–1.14); over the whole runs 151 to 177 frames/s
// unnamed against 163 to 199 named. The same rate within the noise: each
// median a little under 1, each spread across it.
//
// The files go to a fresh folder under $TMPDIR (or /tmp), which is removed at
// the end; a benchmark whose folder has too little room is skipped with an
// error. --gb_per_side=N sets the amount (default 3).
#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/FontLibrary.h"
#include "failure/Failure.h"
#include "frames/BmpBuffer.h"
#include "frames/BmpFile.h"
#include "frames/FrameFiles.h"
#include "frames/FrameWriter.h"

#include "bench/PairedRatios.h"
#include "bench/PlainWrite.h"
#include "bench/ScratchFolder.h"
#include "tests/support/UnnamedFilesRefused.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int frameWidth = 1280;
constexpr int frameHeight = 1024;
constexpr std::int32_t guestCount = 4;
constexpr int framesPerBatch = 8; // 42 MB: long enough to time, short enough to pair often
const std::uint64_t frameBytes = bmpFileSize(frameWidth, frameHeight);

double gbPerSide = 3;

enum class Names { overwrite, fresh };
enum class Temporary { unnamed, named };

// What a clink tick changes before its frame is written: a line across the
// picture, drawn by the canvas as a clink's is (so that the frame follows it
// as one line, not as hundreds of pieces), and the caption in the corner.
void drawTick(Bitmap& bitmap, int tick)
{
    static FontLibrary fonts; // the canvas draws no text here
    Canvas canvas(bitmap, fonts);
    canvas.pen().setColor(static_cast<TColor>(tick * 97 % 65535));
    canvas.MoveTo(100 + tick * 13 % 1000, 100);
    canvas.LineTo(100 + (tick * 13 + 700) % 1000, 899);
    const Pixel colour = canvas.pen().pixel();
    const Bitmap::Write caption = bitmap.write(ChangedArea::box({10, 10, 300, 34}));
    for (int y = 10; y < 34; ++y)
        std::fill_n(caption.span(y, 10, 300), 290, colour);
}

// Our side: one writer for the run, a new hand-over per frame, the previous
// one let go as the window's image control does.
class OurFrames {
public:
    explicit OurFrames(std::string folderText, Temporary temporary = Temporary::unnamed)
        : folderText_(std::move(folderText)), named_(temporary == Temporary::named)
    {
        bitmap_.setSize(frameWidth, frameHeight, toPixel(clWhite));
    }

    // Draws the next frame untimed; returns the time its write took.
    std::optional<Clock::duration> writeNext(Names names)
    {
        drawTick(bitmap_, ++frames_);
        shown_ = bitmap_.snapshot();
        const std::int32_t licznik = names == Names::overwrite ? 1 : frames_;
        unnamedFilesRefused = named_;
        const auto begin = Clock::now();
        try {
            writer_.write(shown_, folderText_, guestCount, licznik);
        } catch (const Failure& failure) {
            unnamedFilesRefused = false;
            std::cerr << failure.what() << "\n";
            return std::nullopt;
        }
        const auto took = Clock::now() - begin;
        unnamedFilesRefused = false;
        return took;
    }

    std::string lastPath(Names names) const
    {
        return framePath(folderText_, guestCount, names == Names::overwrite ? 1 : frames_);
    }

private:
    std::string folderText_;
    bool named_;
    Bitmap bitmap_;
    Snapshot shown_;
    FrameWriter writer_;
    std::int32_t frames_ = 0;
};

// The plain side: the same file operations with system calls alone.
class PlainFrames {
public:
    explicit PlainFrames(std::string folder) : folder_(std::move(folder))
    {
        BmpBuffer file;
        Bitmap bitmap;
        bitmap.setSize(frameWidth, frameHeight, toPixel(clWhite));
        drawTick(bitmap, 1);
        file.encode(bitmap.snapshot());
        bytes_.assign(file.data(), file.data() + file.size());
        fs::create_directories(folder_);
    }

    std::optional<Clock::duration> writeNext(Names names)
    {
        ++frames_;
        const std::string path = lastPath(names);
        const std::string temp = folder_ + "/." + std::to_string(frames_) + ".bmp.tmp";
        const auto begin = Clock::now();
        const bool written =
            bench::writeWholeFile(temp, bytes_, O_EXCL | O_NOFOLLOW) && ::rename(temp.c_str(), path.c_str()) == 0;
        const auto took = Clock::now() - begin;
        if (!written) {
            std::cerr << path << ": " << std::strerror(errno) << "\n";
            return std::nullopt;
        }
        return took;
    }

    std::string lastPath(Names names) const
    {
        return folder_ + "/" + std::to_string(names == Names::overwrite ? 1 : frames_) + ".bmp";
    }

private:
    std::string folder_;
    std::vector<std::uint8_t> bytes_;
    std::int32_t frames_ = 0;
};

template <class Side>
std::optional<Clock::duration> writeBatch(Side& side, Names names)
{
    Clock::duration total{};
    for (int i = 0; i < framesPerBatch; ++i) {
        const auto took = side.writeNext(names);
        if (!took)
            return std::nullopt;
        total += *took;
    }
    return total;
}

bool isWholeFrame(const std::string& path)
{
    std::error_code error;
    return fs::file_size(path, error) == frameBytes && !error;
}

void FramesAgainstPlainWrites(benchmark::State& state, const std::string& root, Names names)
{
    const auto pairs = static_cast<int>(gbPerSide * 1e9 / static_cast<double>(frameBytes * framesPerBatch)) + 1;
    const std::uint64_t kept = names == Names::fresh ? 2 * pairs * framesPerBatch * frameBytes : 2 * frameBytes;
    if (!bench::hasRoom(root, kept + (std::uint64_t{1} << 30))) {
        state.SkipWithError("not enough free disk space for the frames of both sides and 1 GB to spare");
        return;
    }
    double ourSeconds = 0;
    double plainSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const std::string folder = root + (names == Names::fresh ? "/fresh" : "/overwrite");
        OurFrames ours(folder + "/ours/");
        PlainFrames plain(folder + "/plain");
        ::sync(); // both sides start from a page cache with nothing left to write
        for (int pair = 0; pair < pairs; ++pair) {
            // Every other pair the plain side goes first, so that neither side
            // always meets the write-back the other one left.
            const bool oursFirst = pair % 2 == 0;
            const auto first = oursFirst ? writeBatch(ours, names) : writeBatch(plain, names);
            const auto second = oursFirst ? writeBatch(plain, names) : writeBatch(ours, names);
            if (!first || !second) {
                state.SkipWithError("writing a frame failed");
                break;
            }
            const double ourTime = std::chrono::duration<double>(oursFirst ? *first : *second).count();
            const double plainTime = std::chrono::duration<double>(oursFirst ? *second : *first).count();
            ourSeconds += ourTime;
            plainSeconds += plainTime;
            ratios.push_back(plainTime / ourTime);
        }
        if (!state.error_occurred() && !(isWholeFrame(ours.lastPath(names)) && isWholeFrame(plain.lastPath(names))))
            state.SkipWithError("the last frames on disk are not whole");
        state.SetIterationTime(ourSeconds + plainSeconds);
        fs::remove_all(folder);
    }
    if (state.error_occurred() || ratios.empty())
        return;
    const double framesPerSide = static_cast<double>(ratios.size() * framesPerBatch);
    bench::reportRatios(state, ratios);
    state.counters["GB_per_side"] = framesPerSide * static_cast<double>(frameBytes) / 1e9;
    state.counters["ours_fps"] = framesPerSide / ourSeconds;
    state.counters["plain_fps"] = framesPerSide / plainSeconds;
}

// Our writer both ways, fresh names, batches taking turns.
void UnnamedAgainstNamed(benchmark::State& state, const std::string& root)
{
    const auto pairs = static_cast<int>(gbPerSide * 1e9 / static_cast<double>(frameBytes * framesPerBatch)) + 1;
    const std::uint64_t kept = 2 * pairs * framesPerBatch * frameBytes;
    if (!bench::hasRoom(root, kept + (std::uint64_t{1} << 30))) {
        state.SkipWithError("not enough free disk space for the frames of both sides and 1 GB to spare");
        return;
    }
    double unnamedSeconds = 0;
    double namedSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const std::string folder = root + "/temporaries";
        OurFrames unnamed(folder + "/unnamed/", Temporary::unnamed);
        OurFrames named(folder + "/named/", Temporary::named);
        ::sync();
        for (int pair = 0; pair < pairs; ++pair) {
            const bool unnamedFirst = pair % 2 == 0;
            const auto first = unnamedFirst ? writeBatch(unnamed, Names::fresh) : writeBatch(named, Names::fresh);
            const auto second = unnamedFirst ? writeBatch(named, Names::fresh) : writeBatch(unnamed, Names::fresh);
            if (!first || !second) {
                state.SkipWithError("writing a frame failed");
                break;
            }
            const double unnamedTime = std::chrono::duration<double>(unnamedFirst ? *first : *second).count();
            const double namedTime = std::chrono::duration<double>(unnamedFirst ? *second : *first).count();
            unnamedSeconds += unnamedTime;
            namedSeconds += namedTime;
            ratios.push_back(namedTime / unnamedTime);
        }
        if (!state.error_occurred() &&
            !(isWholeFrame(unnamed.lastPath(Names::fresh)) && isWholeFrame(named.lastPath(Names::fresh))))
            state.SkipWithError("the last frames on disk are not whole");
        if (!state.error_occurred() && unnamedFilesAskedWhileRefused.load() < pairs * framesPerBatch)
            state.SkipWithError("the named side did not fall back to named files");
        state.SetIterationTime(unnamedSeconds + namedSeconds);
        fs::remove_all(folder);
    }
    if (state.error_occurred() || ratios.empty())
        return;
    const double framesPerSide = static_cast<double>(ratios.size() * framesPerBatch);
    bench::reportRatios(state, ratios);
    state.counters["unnamed_fps"] = framesPerSide / unnamedSeconds;
    state.counters["named_fps"] = framesPerSide / namedSeconds;
}

void registerBenchmarks(const std::string& root)
{
    benchmark::RegisterBenchmark("UnnamedAgainstNamed", [=](benchmark::State& s) { UnnamedAgainstNamed(s, root); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    for (const Names names : {Names::overwrite, Names::fresh}) {
        const std::string name =
            std::string("FramesAgainstPlainWrites/") + (names == Names::overwrite ? "overwrite" : "fresh");
        benchmark::RegisterBenchmark(name.c_str(),
                                     [=](benchmark::State& s) { FramesAgainstPlainWrites(s, root, names); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
}

// Takes --gb_per_side=N out of the arguments; false when its value is not a
// positive number.
bool takeOwnFlags(int& argc, char** argv)
{
    const std::string flag = "--gb_per_side=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        gbPerSide = std::strtod(argv[i] + flag.size(), &end);
        if (*end != '\0' || !(gbPerSide > 0))
            return false;
    }
    argc = kept;
    return true;
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!stukniecia::takeOwnFlags(argc, argv)) {
        std::cerr << "bench_frames: --gb_per_side takes a positive number\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const bench::ScratchFolder scratch("bench_frames");
        stukniecia::registerBenchmarks(scratch.path());
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << "bench_frames: " << e.what() << "\n";
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
