// Frames per second written as BMP files, beside a plain sequential write of
// as many bytes per file: the rate the disk allows. Both run in the same
// process on the same folder under /tmp, both either overwrite one name or
// write fresh names, so the ratio printed at the end is the cost of encoding
// and of writing each frame through a temporary file.
#include "Bitmap.h"
#include "BmpBuffer.h"
#include "BmpFile.h"
#include "FrameFiles.h"
#include "FrameWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace stukniecia {
namespace {

constexpr int frameWidth = 1280;
constexpr int frameHeight = 1024;
constexpr std::int32_t guestCount = 4;
// Fresh names pile up 5 MB each; they are removed, untimed, every so often.
constexpr std::int64_t freshFilesKept = 64;

enum class Names { overwrite, fresh };

const char* nameOf(Names names)
{
    return names == Names::overwrite ? "overwrite" : "fresh";
}

Snapshot scenePicture()
{
    Bitmap bitmap;
    bitmap.setSize(frameWidth, frameHeight, toPixel(clWhite));
    for (int y = 0; y < frameHeight; ++y)
        *bitmap.writableSpan(y, y, y + 1) = toPixel(0x00FF00);
    return bitmap.snapshot();
}

std::vector<std::uint8_t> encodedFrame(const Snapshot& picture)
{
    BmpBuffer file;
    file.encode(picture);
    return {file.data(), file.data() + file.size()};
}

// open, write, close: the least a program can do to put the bytes in a file.
bool plainWrite(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && done == bytes.size();
}

std::int32_t nextNumber(benchmark::State& state, Names names, std::int32_t& licznik, const std::string& folder)
{
    if (names == Names::overwrite)
        return 1;
    if (++licznik % freshFilesKept == 0) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
    }
    return licznik;
}

void countFrames(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bmpFileSize(frameWidth, frameHeight)));
}

// What a clink tick changes before its frame is written: a line across the
// picture and the caption in the corner.
void drawTick(Bitmap& bitmap, int tick)
{
    const Pixel colour = toPixel(static_cast<TColor>(tick * 97 % 65535));
    for (int y = 100; y < 900; ++y) {
        const int x = 100 + (y * 7 + tick * 13) % 1000;
        *bitmap.writableSpan(y, x, x + 1) = colour;
    }
    for (int y = 10; y < 34; ++y)
        std::fill_n(bitmap.writableSpan(y, 10, 300), 290, colour);
}

// Frames as a run writes them: one writer, a new hand-over per frame, the
// previous one let go as the window's image control does.
void writeFrames(benchmark::State& state, const std::string& folderText, Names names)
{
    Bitmap bitmap;
    bitmap.setSize(frameWidth, frameHeight, toPixel(clWhite));
    Snapshot shown = bitmap.snapshot();
    FrameWriter frames;
    const std::string folder = countFolder(folderText, guestCount);
    std::int32_t licznik = 0;
    for (auto _ : state) {
        drawTick(bitmap, licznik);
        shown = bitmap.snapshot();
        if (frames.write(shown, folderText, guestCount, nextNumber(state, names, licznik, folder))) {
            state.SkipWithError("writing a frame failed");
            break;
        }
    }
    countFrames(state);
}

void writePlain(benchmark::State& state, const std::string& folderText, Names names)
{
    const std::vector<std::uint8_t> bytes = encodedFrame(scenePicture());
    const std::string folder = countFolder(folderText, guestCount);
    std::filesystem::create_directories(folder);
    std::int32_t licznik = 0;
    for (auto _ : state) {
        if (!plainWrite(framePath(folderText, guestCount, nextNumber(state, names, licznik, folder)), bytes)) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    countFrames(state);
}

// Prints as usual, and keeps each benchmark's frames per second (the median
// when repetitions are aggregated) to compare the two writers at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            const auto rate = run.counters.find("items_per_second");
            if (usable && !run.error_occurred && rate != run.counters.end())
                framesPerSecond_[run.run_name.function_name] = rate->second.value;
        }
    }

    void printRatios() const
    {
        for (const Names names : {Names::overwrite, Names::fresh}) {
            const auto frames = framesPerSecond_.find(std::string("WriteFrame/") + nameOf(names));
            const auto plain = framesPerSecond_.find(std::string("PlainWrite/") + nameOf(names));
            if (frames == framesPerSecond_.end() || plain == framesPerSecond_.end() || plain->second <= 0)
                continue;
            std::cout << "WriteFrame / PlainWrite, " << nameOf(names) << ": " << frames->second / plain->second
                      << " (" << frames->second << " vs " << plain->second << " frames/s; target >= 0.8)\n";
        }
    }

private:
    std::map<std::string, double> framesPerSecond_;
};

void registerBenchmarks(const std::string& folder)
{
    for (const Names names : {Names::overwrite, Names::fresh}) {
        const std::string framesText = folder + "/frames/" + nameOf(names) + "/";
        const std::string plainText = folder + "/plain/" + nameOf(names) + "/";
        benchmark::RegisterBenchmark((std::string("WriteFrame/") + nameOf(names)).c_str(),
                                     [=](benchmark::State& s) { writeFrames(s, framesText, names); })
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PlainWrite/") + nameOf(names)).c_str(),
                                     [=](benchmark::State& s) { writePlain(s, plainText, names); })
            ->UseRealTime()->Unit(benchmark::kMillisecond);
    }
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    char folder[] = "/tmp/bench_frames.XXXXXX";
    if (!::mkdtemp(folder)) {
        std::cerr << "bench_frames: no folder under /tmp\n";
        return 1;
    }
    stukniecia::registerBenchmarks(folder);
    stukniecia::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
