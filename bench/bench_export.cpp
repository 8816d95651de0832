// The export without a window against the least its work can cost, each pair
// of runs in one process on the same machine, the two sides taking turns.
//
// Frames: `stukniecia --frames` (exportRun, in process) against a plain
// writer putting the same number of files of the same size under fresh names
// in a count folder: open, write, close, and the last clink's file written
// again at the end as the export does. The plain files all hold one real
// frame's bytes; what they hold is nothing to the file system. What the ratio
// prices is the export's own work: drawing (in turn with the writes),
// bringing the BMP up to each picture, the folder check, and each frame
// written to an unnamed temporary file (O_TMPFILE) linked in place once
// complete. A run of 50 guests writes 6.4 GB a side, past what
// the kernel lets wait unwritten (vm.dirty_ratio), so its write-back is part
// of what both sides wait for; each side starts from a page cache with
// nothing left to write.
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
// GIF: `--video x.gif` of 50 guests (1,345 frames) against FFmpeg's GIF
// encoder alone, opened by the same code, fed the same palette pictures
// from memory (the first whole, each later one as the index bytes of its
// changed spans, with the palette of its own of a frame that has one) and
// its packets dropped. What only the export does: the run drawn twice
// (once for its colours), the palette lookups of the changed pixels, the
// muxer and the file.
//
// Converter: the BT.709 converter span by span against libswscale on the
// same pictures, whole, on the band of rows the changes touch, and span by
// span (each changed span's 2×2 blocks, the least a 4:2:0 conversion can
// take, through a context of their width), per picture of a 50-guest run,
// the four taking turns; ratios of swscale's time over ours per block of
// 100 pictures.
//
// Each pair gives a ratio, frames per second of the export over its
// reference; the counters are the median of the ratios and their quartiles.
// --pairs=N (default 3), --frames_guests=N (default 50), --video_guests=N
// (default 100), --gif_guests=N (default 50), --converter_guests=N (default
// 50).
#include "BmpBuffer.h"
#include "BmpFile.h"
#include "Export.h"
#include "ExportOptions.h"
#include "FfmpegHandles.h"
#include "GifPalette.h"
#include "PaletteConverter.h"
#include "RunDrawing.h"
#include "VideoCodec.h"
#include "VideoFormat.h"
#include "VideoOutput.h"
#include "Yuv420Converter.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include "PairedRatios.h"
#include "PlainWrite.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <map>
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
#include <utility>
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
int gifGuests = 50;
int converterGuests = 50;
const std::atomic<bool> neverStop = false; // for the export's parts that look at a stop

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
    RawFrames(int guests, std::int64_t lead, std::int64_t hold) : lead_(lead), hold_(hold)
    {
        RunDrawing drawing(guests, seed);
        width_ = drawing.width();
        height_ = drawing.height();
        planes_ = {std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width_ / 2) * (height_ / 2)),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width_ / 2) * (height_ / 2))};
        Yuv420Converter converter;
        converter.convert(drawing.picture(), view());
        first_ = planes_;
        for (bool final = false; !final;) {
            final = drawing.drawTick();
            converter.convert(drawing.picture(), view());
            record(drawing.picture());
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // The ticks drawn, and how many frames the video makes of them: the
    // seated guests for the lead, a frame a clink, the final caption held.
    std::int64_t ticks() const { return static_cast<std::int64_t>(frameStarts_.size()); }
    std::int64_t frames() const { return lead_ + ticks() - 1 + hold_; }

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
        }
        const std::int64_t tick = index - lead_;
        if (tick < 0 || tick >= ticks())
            return; // the seated guests or the final caption again
        const auto t = static_cast<std::size_t>(tick);
        const std::size_t begin = frameStarts_[t];
        const std::size_t end = t + 1 < frameStarts_.size() ? frameStarts_[t + 1] : rows_.size();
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

    std::int64_t lead_;
    std::int64_t hold_;
    int width_ = 0;
    int height_ = 0;
    std::array<std::vector<std::uint8_t>, 3> planes_;
    std::array<std::vector<std::uint8_t>, 3> first_;
    std::vector<std::size_t> frameStarts_; // first row of each tick's picture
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

// `--video path` of `guests`, timed; its size in `fileBytes`. Nothing when
// the file does not hold `frames` frames.
std::optional<double> exportVideoOnce(const std::string& path, int guests, std::int64_t frames, std::uint64_t& fileBytes)
{
    ExportOptions options;
    options.guests = guests;
    options.seed = seed;
    options.videoFile = path;
    options.quiet = true;
    const auto took = timed([&] { return exportRun(options) == 0; });
    const std::int64_t found = took ? framesInFile(path) : -1;
    std::error_code ignored;
    fileBytes = fs::file_size(path, ignored);
    fs::remove(path, ignored);
    if (found != frames) {
        std::cerr << path << ": " << found << " frames for " << frames << "\n";
        return std::nullopt;
    }
    return took;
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
    const RawFrames raw(videoGuests, VideoOutput::leadFrames(defaults.leadSeconds, defaults.fps),
                        VideoOutput::holdFrames(defaults.holdSeconds, defaults.fps));
    if (!raw.rebuildsTheLastPicture()) {
        state.SkipWithError("the raw frames are not the export's pictures");
        return;
    }
    const std::string video = root + "/x.mp4";
    std::uint64_t fileBytes = 0;

    auto exportSide = [&]() { return exportVideoOnce(video, videoGuests, raw.frames(), fileBytes); };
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

// --- GIF --------------------------------------------------------------------

// The run's GIF frames as the export makes them, in memory: the first
// whole, each later picture as the index bytes of the spans it changed and,
// for a frame with a palette of its own, that palette, the rest of the
// frame the spare entry.
class PalettedFrames {
public:
    PalettedFrames(int guests, std::int64_t lead, std::int64_t hold)
        : palette_(GifPalette::forRun(guests, seed, neverStop)), lead_(lead), hold_(hold)
    {
        RunDrawing drawing(guests, seed);
        width_ = drawing.width();
        height_ = drawing.height();
        PaletteConverter converter(palette_);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width_) * height_);
        std::array<std::uint32_t, GifPalette::size> entries{};
        converter.convert(drawing.picture(), indices.data(), width_, entries.data());
        first_ = indices;
        for (bool final = false; !final;) {
            final = drawing.drawTick();
            const bool own = converter.convert(drawing.picture(), indices.data(), width_, entries.data());
            starts_.push_back(spans_.size());
            ownPalette_.push_back(own ? ownPalettes_.size() : noPalette);
            if (own)
                ownPalettes_.push_back(entries);
            drawing.picture().forEachChangedSpan([&](const RowSpan& span) {
                spans_.push_back({span, bytes_.size()});
                const std::uint8_t* row = indices.data() + static_cast<std::size_t>(span.y) * width_;
                bytes_.insert(bytes_.end(), row + span.begin, row + span.end);
            });
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t frames() const { return lead_ + static_cast<std::int64_t>(starts_.size()) - 1 + hold_; }

    // Puts frame `index` into `frame`, which holds frame index - 1.
    void put(std::int64_t index, AVFrame& frame) const
    {
        std::memcpy(frame.data[1], palette_.entries().data(), AVPALETTE_SIZE);
        if (index == 0) {
            for (int y = 0; y < height_; ++y)
                std::memcpy(frame.data[0] + y * frame.linesize[0], first_.data() + static_cast<std::size_t>(y) * width_,
                            static_cast<std::size_t>(width_));
            return;
        }
        const std::int64_t picture = index - lead_;
        if (picture < 0 || picture >= static_cast<std::int64_t>(starts_.size()))
            return; // the seated guests or the final caption again
        const auto p = static_cast<std::size_t>(picture);
        if (ownPalette_[p] != noPalette) {
            std::memcpy(frame.data[1], ownPalettes_[ownPalette_[p]].data(), AVPALETTE_SIZE);
            for (int y = 0; y < height_; ++y)
                std::memset(frame.data[0] + y * frame.linesize[0], palette_.spare(), static_cast<std::size_t>(width_));
        }
        const std::size_t end = p + 1 < starts_.size() ? starts_[p + 1] : spans_.size();
        for (std::size_t i = starts_[p]; i < end; ++i) {
            const auto& [span, at] = spans_[i];
            std::memcpy(frame.data[0] + span.y * frame.linesize[0] + span.begin, bytes_.data() + at,
                        static_cast<std::size_t>(span.end - span.begin));
        }
    }

private:
    static constexpr std::size_t noPalette = static_cast<std::size_t>(-1);

    GifPalette palette_;
    std::int64_t lead_;
    std::int64_t hold_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> first_;
    std::vector<std::size_t> starts_; // first span of each picture after the seated guests
    std::vector<std::pair<RowSpan, std::size_t>> spans_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> ownPalette_; // into ownPalettes_, of each picture after the seated guests
    std::vector<std::array<std::uint32_t, GifPalette::size>> ownPalettes_;
};

// The encoder alone, opened as the export opens it, fed `put` frames.
template <class Frames>
std::optional<double> encodeFromMemory(const Frames& raw, const VideoFormat& format, std::int64_t& packets,
                                       std::uint64_t& bytes)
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
    const int ticks = timeBaseTicksPerFrame(format.codec, FrameRate{30, 1});
    packets = 0;
    bytes = 0;
    const auto drain = [&] {
        for (;;) {
            const int r = avcodec_receive_packet(codec.context.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            ++packets;
            bytes += static_cast<std::uint64_t>(packet->size);
            av_packet_unref(packet.get());
        }
    };
    return timed([&] {
        for (std::int64_t i = 0; i < raw.frames(); ++i) {
            if (av_frame_make_writable(frame.get()) < 0)
                return false;
            raw.put(i, *frame);
            frame->pts = i * ticks;
            if (avcodec_send_frame(codec.context.get(), frame.get()) < 0 || !drain())
                return false;
        }
        return avcodec_send_frame(codec.context.get(), nullptr) >= 0 && drain();
    });
}

void GifAgainstEncoderAlone(benchmark::State& state, const std::string& root)
{
    const VideoFormat& format = *videoFormatFor("x.gif");
    const ExportOptions defaults;
    const PalettedFrames raw(gifGuests, VideoOutput::leadFrames(defaults.leadSeconds, defaults.fps),
                             VideoOutput::holdFrames(defaults.holdSeconds, defaults.fps));
    const std::string video = root + "/x.gif";
    std::uint64_t fileBytes = 0;
    std::uint64_t packetBytes = 0;
    auto exportSide = [&]() { return exportVideoOnce(video, gifGuests, raw.frames(), fileBytes); };
    auto encoderSide = [&]() {
        std::int64_t packets = 0;
        const auto took = encodeFromMemory(raw, format, packets, packetBytes);
        if (packets != raw.frames()) {
            std::cerr << "GIF encoder alone: " << packets << " packets for " << raw.frames() << " frames\n";
            return std::optional<double>();
        }
        return took;
    };
    const auto seconds = timePairs(state, exportSide, encoderSide);
    if (!seconds)
        return;
    const double framesPerSide = static_cast<double>(raw.frames()) * static_cast<double>(pairs);
    const double bmpBytes = static_cast<double>(clinksOf(gifGuests)) * static_cast<double>(frameBytes);
    state.counters["export_fps"] = framesPerSide / seconds->exportSide;
    state.counters["encoder_fps"] = framesPerSide / seconds->referenceSide;
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["encoder_MB"] = static_cast<double>(packetBytes) / 1e6;
    state.counters["file_percent_of_bmp"] = 100 * static_cast<double>(fileBytes) / bmpBytes;
}

// --- BT.709 converter ---------------------------------------------------------

// libswscale's BT.709 limited-range conversion of a box of the picture into
// the same box of the planes. A context converts one size of picture, so
// there is one per box size, each made before the clock starts (prepare).
// 4:2:0 takes whole 2×2 blocks: the box's corners are even.
class SwscaleBoxes {
public:
    SwscaleBoxes() = default;
    SwscaleBoxes(const SwscaleBoxes&) = delete;
    SwscaleBoxes& operator=(const SwscaleBoxes&) = delete;
    ~SwscaleBoxes()
    {
        for (auto& [size, context] : contexts_)
            sws_freeContext(context);
    }

    // False when libswscale refuses the size.
    bool prepare(int width, int height) { return context(width, height) != nullptr; }

    void convert(const Snapshot& picture, const YuvPlanes& planes, int x0, int y0, int x1, int y1)
    {
        const auto* source = reinterpret_cast<const std::uint8_t*>(picture.row(y0) + x0);
        const std::uint8_t* const in[1] = {source};
        const int inStride[1] = {picture.width() * 4};
        std::uint8_t* const out[3] = {planes.y + y0 * planes.yStride + x0, planes.u + y0 / 2 * planes.uStride + x0 / 2,
                                      planes.v + y0 / 2 * planes.vStride + x0 / 2};
        const int outStride[3] = {planes.yStride, planes.uStride, planes.vStride};
        sws_scale(context(x1 - x0, y1 - y0), in, inStride, 0, y1 - y0, out, outStride);
    }

private:
    SwsContext* context(int width, int height)
    {
        SwsContext*& context = contexts_[{width, height}];
        if (!context) {
            context = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P, SWS_POINT,
                                     nullptr, nullptr, nullptr);
            if (!context)
                return nullptr;
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(context, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
        return context;
    }

    std::map<std::pair<int, int>, SwsContext*> contexts_;
};

// The 2×2 blocks a span touches, the smallest piece of a 4:2:0 picture
// libswscale can convert: its columns rounded out to even, its row and the
// one it pairs with.
struct Block {
    int x0, y0, x1, y1;
};

Block blockOf(const RowSpan& span)
{
    const int y0 = span.y & ~1;
    return {span.begin & ~1, y0, (span.end + 1) & ~1, y0 + 2};
}

// Per picture of a run of `converterGuests` (drawn untimed): our converter,
// span by span, against libswscale three ways: on the whole picture; on
// the band of rows the changes touch; and span by span like ours, each
// changed span's blocks on their own (a context per block width; the
// slices swscale is given are then not aligned, which costs it speed, as
// taking the pictures apart span by span does). The four take turns per
// picture into planes of their own. One ratio per block of 100 pictures:
// swscale's time over ours.
void ConverterAgainstSwscale(benchmark::State& state)
{
    RunDrawing drawing(converterGuests, seed);
    const int width = drawing.width();
    const int height = drawing.height();
    if ((width | height) & 1) {
        state.SkipWithError("the pictures' sides are not even");
        return;
    }
    struct Planes {
        std::vector<std::uint8_t> y, u, v;
        YuvPlanes view(int w)
        {
            return {y.data(), w, u.data(), w / 2, v.data(), w / 2};
        }
    };
    const auto planes = [&] {
        return Planes{std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height / 4),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height / 4)};
    };
    Planes ours = planes();
    Planes whole = planes();
    Planes bands = planes();
    Planes spans = planes();
    Yuv420Converter converter;
    SwscaleBoxes swscale;
    using Seconds = std::chrono::duration<double>;
    Seconds oursTime{}, wholeTime{}, bandTime{}, spanTime{};
    std::vector<double> wholeRatios, bandRatios, spanRatios;
    Seconds blockOurs{}, blockWhole{}, blockBand{}, blockSpans{};
    int pictures = 0;
    // Each side starts from the seated guests, converted whole.
    if (!swscale.prepare(width, height)) {
        state.SkipWithError("libswscale refuses the picture's size");
        return;
    }
    converter.convert(drawing.picture(), ours.view(width));
    swscale.convert(drawing.picture(), bands.view(width), 0, 0, width, height);
    swscale.convert(drawing.picture(), spans.view(width), 0, 0, width, height);
    bool refused = false;
    for (auto _ : state) {
        for (bool final = false; !final && !refused;) {
            final = drawing.drawTick();
            const Snapshot& picture = drawing.picture();
            const Rect changed = picture.changedBounds();
            const int y0 = changed.top & ~1;
            const int y1 = std::min(height, (changed.bottom + 1) & ~1);
            refused = y0 < y1 && !swscale.prepare(width, y1 - y0);
            picture.forEachChangedSpan([&](const RowSpan& span) {
                const Block b = blockOf(span);
                refused = refused || (span.begin < span.end && !swscale.prepare(b.x1 - b.x0, b.y1 - b.y0));
            });
            auto begin = Clock::now();
            converter.convert(picture, ours.view(width));
            blockOurs += Clock::now() - begin;
            begin = Clock::now();
            swscale.convert(picture, whole.view(width), 0, 0, width, height);
            blockWhole += Clock::now() - begin;
            begin = Clock::now();
            if (y0 < y1)
                swscale.convert(picture, bands.view(width), 0, y0, width, y1);
            blockBand += Clock::now() - begin;
            begin = Clock::now();
            picture.forEachChangedSpan([&](const RowSpan& span) {
                if (span.begin >= span.end)
                    return;
                const Block b = blockOf(span);
                swscale.convert(picture, spans.view(width), b.x0, b.y0, b.x1, b.y1);
            });
            blockSpans += Clock::now() - begin;
            if (++pictures % 100 == 0 || final) {
                wholeRatios.push_back(blockWhole / blockOurs);
                bandRatios.push_back(blockBand / blockOurs);
                spanRatios.push_back(blockSpans / blockOurs);
                oursTime += blockOurs;
                wholeTime += blockWhole;
                bandTime += blockBand;
                spanTime += blockSpans;
                blockOurs = blockWhole = blockBand = blockSpans = {};
            }
        }
        state.SetIterationTime((oursTime + wholeTime + bandTime + spanTime).count());
    }
    if (refused) {
        state.SkipWithError("libswscale refuses a band's or a span's size");
        return;
    }
    // Band by band and span by span, the rows end up as converted whole.
    if (bands.y != whole.y || spans.y != whole.y)
        state.SkipWithError("swscale's bands or spans are not its whole pictures");
    bench::reportRatios(state, wholeRatios);
    const auto quartiles = [&state](const std::string& name, const std::vector<double>& ratios) {
        state.counters[name + "_median"] = bench::quantile(ratios, 0.5);
        state.counters[name + "_q1"] = bench::quantile(ratios, 0.25);
        state.counters[name + "_q3"] = bench::quantile(ratios, 0.75);
    };
    quartiles("band_ratio", bandRatios);
    quartiles("span_ratio", spanRatios);
    state.counters["ours_us_per_picture"] = 1e6 * oursTime.count() / pictures;
    state.counters["swscale_whole_us_per_picture"] = 1e6 * wholeTime.count() / pictures;
    state.counters["swscale_band_us_per_picture"] = 1e6 * bandTime.count() / pictures;
    state.counters["swscale_spans_us_per_picture"] = 1e6 * spanTime.count() / pictures;
}

// Takes our own --name=N flags out of the arguments; false for a value that
// is not a positive whole number.
bool takeOwnFlags(int& argc, char** argv)
{
    const std::pair<const char*, int*> flags[] = {
        {"--pairs=", &pairs},          {"--frames_guests=", &framesGuests},        {"--video_guests=", &videoGuests},
        {"--gif_guests=", &gifGuests}, {"--converter_guests=", &converterGuests}};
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

// The benchmarks that write do so under `folder`.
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
    benchmark::RegisterBenchmark("GifAgainstEncoderAlone",
                                 [folder](benchmark::State& s) { GifAgainstEncoderAlone(s, folder); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("ConverterAgainstSwscale", ConverterAgainstSwscale)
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
