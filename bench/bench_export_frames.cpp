// `stukniecia --frames` (exportRun, in process) against the least its work
// can cost: a plain writer putting the same number of files of the same size
// under fresh names in a count folder: open, write, close, and the last
// clink's file written again at the end as the export does. The two sides
// take turns in one process on the same machine.
//
// The plain files all hold one real frame's bytes; what they hold is nothing
// to the file system. What the ratio prices is the export's own work:
// drawing (in turn with the writes), bringing the BMP up to each picture,
// the folder check, and each frame written to an unnamed temporary file
// (O_TMPFILE) linked in place once complete. A run of 50 guests writes
// 6.4 GB a side, past what the kernel lets wait unwritten (vm.dirty_ratio),
// so its write-back is part of what both sides wait for; each side starts
// from a page cache with nothing left to write.
//
// Each pair gives a ratio, frames per second of the export over the plain
// writer's; the counters are the median of the ratios and their quartiles.
// --pairs=N (default 3), --guests=N (default 50).
#include "export/Export.h"
#include "export/ExportOptions.h"
#include "frames/BmpBuffer.h"
#include "frames/BmpFile.h"
#include "render/RunDrawing.h"

#include "bench/PairedRuns.h"
#include "bench/PlainWrite.h"
#include "bench/ScratchFolder.h"
#include "bench/WholeNumberFlags.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

constexpr std::uint64_t seed = 1;
const std::uint64_t frameBytes = bmpFileSize(1280, 1024); // the run's pictures are the window's
int pairs = 3;
int guests = 50;

// Every frame of the run in the count folder, whole.
bool framesOnDisk(const std::string& countFolder, std::int64_t clinks)
{
    std::int64_t files = 0;
    for (const auto& entry : fs::directory_iterator(countFolder)) {
        if (entry.file_size() != frameBytes) {
            std::cerr << entry.path() << ": not a whole frame\n";
            return false;
        }
        ++files;
    }
    if (files != clinks)
        std::cerr << countFolder << ": " << files << " frames for " << clinks << " clinks\n";
    return files == clinks;
}

std::vector<std::uint8_t> oneFrameFile()
{
    RunDrawing drawing(guests, seed);
    while (!drawing.drawTick()) {
    }
    BmpBuffer file;
    file.encode(drawing.picture());
    return {file.data(), file.data() + file.size()};
}

void FramesAgainstPlainWrites(benchmark::State& state, const std::string& root)
{
    const std::int64_t clinks = static_cast<std::int64_t>(guests) * (guests - 1) / 2;
    const std::uint64_t bytesPerSide = static_cast<std::uint64_t>(clinks) * frameBytes;
    if (!bench::hasRoom(root, bytesPerSide + (std::uint64_t{2} << 30))) {
        state.SkipWithError("not enough free disk space for one side's frames and 2 GB to spare");
        return;
    }
    const std::vector<std::uint8_t> bytes = oneFrameFile();
    const std::string count = std::to_string(guests);
    const std::string exportFolder = root + "/export/";
    const std::string plainFolder = root + "/plain/";

    auto exportSide = [&]() {
        ::sync();
        ExportOptions options;
        options.guests = guests;
        options.seed = seed;
        options.framesFolder = exportFolder;
        options.quiet = true;
        const auto took = bench::timed([&] { return exportRun(options) == 0; });
        const bool whole = took && framesOnDisk(exportFolder + count, clinks);
        fs::remove_all(exportFolder);
        return whole ? took : std::nullopt;
    };
    auto plainSide = [&]() {
        ::sync();
        const std::string folder = plainFolder + count + "/";
        const auto took = bench::timed([&] {
            fs::create_directories(folder);
            for (std::int64_t k = 1; k <= clinks; ++k) {
                if (!bench::writeWholeFile(folder + std::to_string(k) + ".bmp", bytes, O_TRUNC))
                    return false;
            }
            return bench::writeWholeFile(folder + std::to_string(clinks) + ".bmp", bytes, O_TRUNC);
        });
        const bool whole = took && framesOnDisk(folder, clinks);
        fs::remove_all(plainFolder);
        return whole ? took : std::nullopt;
    };

    const auto seconds = bench::timePairs(state, pairs, exportSide, plainSide);
    if (!seconds)
        return;
    const double framesPerSide = static_cast<double>(clinks + 1) * static_cast<double>(pairs);
    state.counters["export_fps"] = framesPerSide / seconds->measured;
    state.counters["plain_fps"] = framesPerSide / seconds->reference;
    state.counters["GB_per_side_run"] = static_cast<double>(bytesPerSide) / 1e9;
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!bench::takeWholeNumberFlags(argc, argv, {{"--pairs=", &stukniecia::pairs}, {"--guests=", &stukniecia::guests}},
                                     2, 1000)) {
        std::cerr << "bench_export_frames: --pairs and --guests take a whole number from 2 to 1000\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const bench::ScratchFolder scratch("bench_export_frames");
        const std::string folder = scratch.path();
        benchmark::RegisterBenchmark("FramesAgainstPlainWrites",
                                     [folder](benchmark::State& s) { stukniecia::FramesAgainstPlainWrites(s, folder); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << "bench_export_frames: " << e.what() << "\n";
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
