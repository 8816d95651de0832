// The export without a window against the least its work can cost, each pair
// of runs in one process on the same machine, the two sides taking turns.
//
// Frames: `stukniecia --frames` (exportRun, in process) against a plain
// writer putting the same number of files of the same size under fresh names
// in a count folder: open, write, close, and the last clink's file written
// again at the end as the export does. The plain files all hold one real
// frame's bytes; what they hold is nothing to the file system. What the ratio
// prices is the export's own work: drawing (on its own thread, overlapping
// the writes), bringing the BMP up to each picture, the folder check, a
// temporary name and a rename per frame. A run of 50 guests writes 6.4 GB a
// side, past what the kernel lets wait unwritten (vm.dirty_ratio), so its
// write-back is part of what both sides wait for; each side starts from a
// page cache with nothing left to write.
//
// Video: `stukniecia --guests 100 --video x.mp4` (libx264 veryfast, CRF 20,
// yuv420p, 30 frames per second, three seconds of final caption: 5,040
// frames) against the same encoder alone, opened with the same settings by
// the same code, fed the same pictures as raw YUV frames from memory and its
// packets dropped. The 5,040 raw frames would take 10 GB, so memory holds the
// first one and each later one as the bytes that changed, copied into the
// encoder's frame before it is sent: a few KB per frame against the
// encoder's milliseconds. Not timed: drawing the raw frames. Also counted:
// the file's size against the bytes of the run's BMP frames.
//
// Each pair gives a ratio, frames per second of the export over its
// reference; the counters are the median of the ratios and their quartiles.
// --pairs=N (default 3), --frames_guests=N (default 50), --video_guests=N
// (default 100).
#include "BmpBuffer.h"
#include "BmpFile.h"
#include "Export.h"
#include "ExportOptions.h"
#include "FfmpegHandles.h"
#include "RunDrawing.h"
#include "VideoCodec.h"
#include "VideoFormat.h"
#include "VideoOutput.h"
#include "Yuv420Converter.h"

#include "PairedRatios.h"
#include "PlainWrite.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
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

constexpr std::uint64_t seed = 1;
const std::uint64_t frameBytes = bmpFileSize(1280, 1024); // the run's pictures are the window's
int pairs = 3;
int framesGuests = 50;
int videoGuests = 100;

std::int64_t clinksOf(int guests)
{
    return static_cast<std::int64_t>(guests) * (guests - 1) / 2;
}

// Seconds the call took, or nothing when it says its work did not happen.
std::optional<double> timed(const std::function<bool()>& work)
{
    const auto begin = Clock::now();
    const bool done = work();
    const auto took = Clock::now() - begin;
    if (!done)
        return std::nullopt;
    return std::chrono::duration<double>(took).count();
}

// The seconds each side took over all its runs.
struct PairedSeconds {
    double exportSide = 0;
    double referenceSide = 0;
};

// Runs the two sides in turns, `pairs` times, each time the other one first,
// and reports one ratio per pair: the export's frames per second over the
// reference's. Nothing when a side did not do its work.
template <class Export, class Reference>
std::optional<PairedSeconds> timePairs(benchmark::State& state, Export& exportSide, Reference& referenceSide)
{
    PairedSeconds seconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (int pair = 0; pair < pairs; ++pair) {
            const bool exportFirst = pair % 2 == 0;
            const auto first = exportFirst ? exportSide() : referenceSide();
            const auto second = exportFirst ? referenceSide() : exportSide();
            if (!first || !second) {
                state.SkipWithError("a side did not do its work; see above");
                break;
            }
            const double exportTime = exportFirst ? *first : *second;
            const double referenceTime = exportFirst ? *second : *first;
            seconds.exportSide += exportTime;
            seconds.referenceSide += referenceTime;
            ratios.push_back(referenceTime / exportTime);
        }
        if (state.error_occurred())
            break;
        state.SetIterationTime(seconds.exportSide + seconds.referenceSide);
    }
    if (state.error_occurred())
        return std::nullopt;
    bench::reportRatios(state, ratios);
    return seconds;
}

// --- Frames -----------------------------------------------------------------

// Every frame of a run of `guests` in the count folder, whole.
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

std::vector<std::uint8_t> oneFrameFile(int guests)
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
    const std::int64_t clinks = clinksOf(framesGuests);
    const std::uint64_t bytesPerSide = static_cast<std::uint64_t>(clinks) * frameBytes;
    if (!bench::hasRoom(root, bytesPerSide + (std::uint64_t{2} << 30))) {
        state.SkipWithError("not enough free disk space for one side's frames and 2 GB to spare");
        return;
    }
    const std::vector<std::uint8_t> bytes = oneFrameFile(framesGuests);
    const std::string count = std::to_string(framesGuests);
    const std::string exportFolder = root + "/export/";
    const std::string plainFolder = root + "/plain/";

    auto exportSide = [&]() {
        ::sync();
        ExportOptions options;
        options.guests = framesGuests;
        options.seed = seed;
        options.framesFolder = exportFolder;
        options.quiet = true;
        const auto took = timed([&] { return exportRun(options) == 0; });
        const bool whole = took && framesOnDisk(exportFolder + count, clinks);
        fs::remove_all(exportFolder);
        return whole ? took : std::nullopt;
    };
    auto plainSide = [&]() {
        ::sync();
        const std::string folder = plainFolder + count + "/";
        const auto took = timed([&] {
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

    const auto seconds = timePairs(state, exportSide, plainSide);
    if (!seconds)
        return;
    const double framesPerSide = static_cast<double>(clinks + 1) * static_cast<double>(pairs);
    state.counters["export_fps"] = framesPerSide / seconds->exportSide;
    state.counters["plain_fps"] = framesPerSide / seconds->referenceSide;
    state.counters["GB_per_side_run"] = static_cast<double>(bytesPerSide) / 1e9;
}

// --- Video ------------------------------------------------------------------

// The run's video frames as 4:2:0 pictures in memory: the first whole, each
// later one as the rows of bytes that changed.
class RawFrames {
public:
    RawFrames(int guests, std::int64_t hold) : hold_(hold)
    {
        RunDrawing drawing(guests, seed);
        width_ = drawing.width();
        height_ = drawing.height();
        planes_ = {std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width_ / 2) * (height_ / 2)),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width_ / 2) * (height_ / 2))};
        Yuv420Converter converter;
        bool final = drawing.drawTick();
        converter.convert(drawing.picture(), view());
        first_ = planes_;
        while (!final) {
            final = drawing.drawTick();
            converter.convert(drawing.picture(), view());
            record(drawing.picture());
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // The pictures drawn, and how many frames the video makes of them.
    std::int64_t pictures() const { return static_cast<std::int64_t>(frameStarts_.size()) + 1; }
    std::int64_t frames() const { return pictures() - 1 + hold_; }

    // Puts video frame `index` into `frame`, which holds frame index - 1.
    void put(std::int64_t index, AVFrame& frame) const
    {
        if (index == 0) {
            for (int plane = 0; plane < 3; ++plane) {
                const int w = plane == 0 ? width_ : width_ / 2;
                const int h = plane == 0 ? height_ : height_ / 2;
                for (int y = 0; y < h; ++y)
                    std::memcpy(frame.data[plane] + y * frame.linesize[plane], first_[plane].data() + y * w,
                                static_cast<std::size_t>(w));
            }
            return;
        }
        const auto picture = static_cast<std::size_t>(std::min(index, pictures() - 1));
        if (static_cast<std::int64_t>(picture) != index)
            return; // the final caption again
        const std::size_t begin = frameStarts_[picture - 1];
        const std::size_t end = picture < frameStarts_.size() ? frameStarts_[picture] : rows_.size();
        for (std::size_t r = begin; r < end; ++r) {
            const Row& row = rows_[r];
            std::memcpy(frame.data[row.plane] + row.y * frame.linesize[row.plane] + row.x, bytes_.data() + row.at,
                        row.length);
        }
    }

    // The last picture as this class rebuilds it, against the converter's.
    bool rebuildsTheLastPicture() const
    {
        std::array<std::vector<std::uint8_t>, 3> rebuilt = first_;
        for (const Row& row : rows_) {
            const int stride = row.plane == 0 ? width_ : width_ / 2;
            std::memcpy(rebuilt[row.plane].data() + row.y * stride + row.x, bytes_.data() + row.at, row.length);
        }
        return rebuilt == planes_;
    }

private:
    struct Row {
        int plane;
        int y;
        int x;
        std::size_t length;
        std::size_t at; // in bytes_
    };

    YuvPlanes view()
    {
        return {planes_[0].data(), width_, planes_[1].data(), width_ / 2, planes_[2].data(), width_ / 2};
    }

    void keep(int plane, int y, int x, std::size_t length)
    {
        const int stride = plane == 0 ? width_ : width_ / 2;
        const std::uint8_t* from = planes_[plane].data() + y * stride + x;
        rows_.push_back({plane, y, x, length, bytes_.size()});
        bytes_.insert(bytes_.end(), from, from + length);
    }

    // What the converter touched for the picture's changed spans.
    void record(const Snapshot& picture)
    {
        frameStarts_.push_back(rows_.size());
        picture.forEachChangedSpan([this](const RowSpan& span) {
            keep(0, span.y, span.begin, static_cast<std::size_t>(span.end - span.begin));
            const int cx = span.begin / 2;
            const auto chroma = static_cast<std::size_t>((span.end - 1) / 2 - cx + 1);
            keep(1, span.y / 2, cx, chroma);
            keep(2, span.y / 2, cx, chroma);
        });
    }

    std::int64_t hold_;
    int width_ = 0;
    int height_ = 0;
    std::array<std::vector<std::uint8_t>, 3> planes_;
    std::array<std::vector<std::uint8_t>, 3> first_;
    std::vector<std::size_t> frameStarts_; // first row of each picture after the first
    std::vector<Row> rows_;
    std::vector<std::uint8_t> bytes_;
};

// libavformat's count of the file's frames, from the container's index.
std::int64_t framesInFile(const std::string& path)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return -1;
    std::int64_t frames = -1;
    if (avformat_find_stream_info(input, nullptr) >= 0 && input->nb_streams == 1)
        frames = input->streams[0]->nb_frames;
    avformat_close_input(&input);
    return frames;
}

// The encoder alone: the raw frames sent, the packets counted and dropped.
std::optional<double> encodeAlone(const RawFrames& raw, const VideoFormat& format, std::int64_t& packets)
{
    OpenedCodec codec = openVideoCodec(format, raw.width(), raw.height(), FrameRate{30, 1}, true);
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!codec.context || !frame || !packet)
        return std::nullopt;
    frame->format = codec.context->pix_fmt;
    frame->width = codec.context->width;
    frame->height = codec.context->height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return std::nullopt;
    packets = 0;
    const auto drain = [&] {
        for (;;) {
            const int r = avcodec_receive_packet(codec.context.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            ++packets;
            av_packet_unref(packet.get());
        }
    };
    return timed([&] {
        for (std::int64_t i = 0; i < raw.frames(); ++i) {
            if (av_frame_make_writable(frame.get()) < 0)
                return false;
            raw.put(i, *frame);
            frame->pts = i;
            if (avcodec_send_frame(codec.context.get(), frame.get()) < 0 || !drain())
                return false;
        }
        return avcodec_send_frame(codec.context.get(), nullptr) >= 0 && drain();
    });
}

void VideoAgainstEncoderAlone(benchmark::State& state, const std::string& root)
{
    const VideoFormat& format = *videoFormatFor("x.mp4");
    const ExportOptions defaults;
    const RawFrames raw(videoGuests, VideoOutput::holdFrames(defaults.holdSeconds, defaults.fps));
    if (!raw.rebuildsTheLastPicture()) {
        state.SkipWithError("the raw frames are not the export's pictures");
        return;
    }
    const std::string video = root + "/x.mp4";
    std::uint64_t fileBytes = 0;

    auto exportSide = [&]() {
        ExportOptions options;
        options.guests = videoGuests;
        options.seed = seed;
        options.videoFile = video;
        options.quiet = true;
        const auto took = timed([&] { return exportRun(options) == 0; });
        const std::int64_t frames = took ? framesInFile(video) : -1;
        std::error_code ignored;
        fileBytes = fs::file_size(video, ignored);
        fs::remove(video, ignored);
        if (frames != raw.frames()) {
            std::cerr << video << ": " << frames << " frames for " << raw.frames() << "\n";
            return std::optional<double>();
        }
        return took;
    };
    auto encoderSide = [&]() {
        std::int64_t packets = 0;
        const auto took = encodeAlone(raw, format, packets);
        if (packets != raw.frames()) {
            std::cerr << "encoder alone: " << packets << " packets for " << raw.frames() << " frames\n";
            return std::optional<double>();
        }
        return took;
    };

    const auto seconds = timePairs(state, exportSide, encoderSide);
    if (!seconds)
        return;
    const double framesPerSide = static_cast<double>(raw.frames()) * static_cast<double>(pairs);
    const double bmpBytes = static_cast<double>(clinksOf(videoGuests)) * static_cast<double>(frameBytes);
    state.counters["export_fps"] = framesPerSide / seconds->exportSide;
    state.counters["encoder_fps"] = framesPerSide / seconds->referenceSide;
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["file_percent_of_bmp"] = 100 * static_cast<double>(fileBytes) / bmpBytes;
}

// Takes our own --name=N flags out of the arguments; false for a value that
// is not a positive whole number.
bool takeOwnFlags(int& argc, char** argv)
{
    const std::pair<const char*, int*> flags[] = {
        {"--pairs=", &pairs}, {"--frames_guests=", &framesGuests}, {"--video_guests=", &videoGuests}};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool ours = false;
        for (const auto& [flag, value] : flags) {
            const std::size_t length = std::strlen(flag);
            if (std::strncmp(argv[i], flag, length) != 0)
                continue;
            char* end = nullptr;
            const long parsed = std::strtol(argv[i] + length, &end, 10);
            if (*end != '\0' || parsed < 2 || parsed > 1000)
                return false;
            *value = static_cast<int>(parsed);
            ours = true;
        }
        if (!ours)
            argv[kept++] = argv[i];
    }
    argc = kept;
    return true;
}

// Both benchmarks write under `folder`.
void registerBenchmarks(const std::string& folder)
{
    benchmark::RegisterBenchmark("FramesAgainstPlainWrites",
                                 [folder](benchmark::State& s) { FramesAgainstPlainWrites(s, folder); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("VideoAgainstEncoderAlone",
                                 [folder](benchmark::State& s) { VideoAgainstEncoderAlone(s, folder); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!stukniecia::takeOwnFlags(argc, argv)) {
        std::cerr << "bench_export: --pairs, --frames_guests and --video_guests take a whole number from 2 to 1000\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const bench::ScratchFolder scratch("bench_export");
        stukniecia::registerBenchmarks(scratch.path());
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << "bench_export: " << e.what() << "\n";
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
