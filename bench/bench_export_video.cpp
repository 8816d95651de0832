// The export's videos against their encoders alone, each pair of runs in one
// process on the same machine, the two sides taking turns.
//
// Video: `stukniecia --guests 100 --video x.mp4` (libx264 veryfast, CRF 25,
// the pictures doubled into yuv420p, 30 frames per second, a second of the
// seated guests and three of final caption: 5,070 frames) against the same
// encoder alone, opened with the same settings by the same code, fed the
// same frames as raw YUV from memory and its packets dropped. The 5,070 raw
// frames would take 40 GB, so memory holds the first one and each later one
// as the bytes that changed, copied into the encoder's frame before it is
// sent: a few KB per frame against the encoder's milliseconds. Not timed: drawing the raw frames. Also counted:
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
// Each pair gives a ratio, frames per second of the export over its
// encoder's alone; the counters are the median of the ratios and their
// quartiles. --pairs=N (default 3), --video_guests=N (default 100),
// --gif_guests=N (default 50).
#include "export/Export.h"
#include "export/ExportOptions.h"
#include "export/FfmpegHandles.h"
#include "export/GifPalette.h"
#include "export/PaletteConverter.h"
#include "export/VideoCodec.h"
#include "export/VideoFormat.h"
#include "export/VideoOutput.h"
#include "export/Yuv420Converter.h"
#include "frames/BmpFile.h"
#include "render/RunDrawing.h"

#include "bench/PairedRuns.h"
#include "bench/ScratchFolder.h"
#include "bench/WholeNumberFlags.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t seed = 1;
const std::uint64_t frameBytes = bmpFileSize(1280, 1024); // the run's pictures are the window's
int pairs = 3;
int videoGuests = 100;
int gifGuests = 50;
const std::atomic<bool> neverStop = false; // for the export's parts that look at a stop

std::int64_t clinksOf(int guests)
{
    return static_cast<std::int64_t>(guests) * (guests - 1) / 2;
}

// --- Video ------------------------------------------------------------------

// The run's video frames as the converter's doubled 4:2:0 pictures in
// memory: the first whole, each later one as the rows of bytes that changed.
class RawFrames {
public:
    RawFrames(int guests, std::int64_t lead, std::int64_t hold) : lead_(lead), hold_(hold)
    {
        RunDrawing drawing(guests, seed);
        width_ = drawing.width();
        height_ = drawing.height();
        planes_ = {std::vector<std::uint8_t>(static_cast<std::size_t>(stride(0)) * rows(0)),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(stride(1)) * rows(1)),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(stride(2)) * rows(2))};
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
                const int w = stride(plane);
                for (int y = 0; y < rows(plane); ++y)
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
        for (const Row& row : rows_)
            std::memcpy(rebuilt[row.plane].data() + row.y * stride(row.plane) + row.x, bytes_.data() + row.at,
                        row.length);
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

    // The frames' planes: luma of twice the picture's sides, chroma of its own.
    int stride(int plane) const { return plane == 0 ? Yuv420Converter::scale * width_ : width_; }
    int rows(int plane) const { return plane == 0 ? Yuv420Converter::scale * height_ : height_; }

    YuvPlanes view()
    {
        return {planes_[0].data(), stride(0), planes_[1].data(), stride(1), planes_[2].data(), stride(2)};
    }

    void keep(int plane, int y, int x, std::size_t length)
    {
        const std::uint8_t* from = planes_[plane].data() + y * stride(plane) + x;
        rows_.push_back({plane, y, x, length, bytes_.size()});
        bytes_.insert(bytes_.end(), from, from + length);
    }

    // What the converter touched for the picture's changed spans.
    void record(const Snapshot& picture)
    {
        frameStarts_.push_back(rows_.size());
        constexpr int scale = Yuv420Converter::scale;
        picture.forEachChangedSpan([this](const RowSpan& span) {
            if (span.begin >= span.end)
                return;
            const auto length = static_cast<std::size_t>(span.end - span.begin);
            for (int row = 0; row < scale; ++row)
                keep(0, scale * span.y + row, scale * span.begin, scale * length);
            keep(1, span.y, span.begin, length);
            keep(2, span.y, span.begin, length);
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
    const auto took = bench::timed([&] { return exportRun(options) == 0; });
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

// The encoder alone, opened as the export opens it, fed the frames' `put`
// from memory; the packets counted and dropped.
template <class Frames>
std::optional<double> encodeFromMemory(const Frames& raw, const VideoFormat& format, std::int64_t& packets,
                                       std::uint64_t& bytes)
{
    const CodecContextPtr codec = openVideoCodec(format, raw.width(), raw.height(), FrameRate{30, 1}, true, format.encoder);
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!frame || !packet)
        return std::nullopt;
    frame->format = codec->pix_fmt;
    frame->width = codec->width;
    frame->height = codec->height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return std::nullopt;
    const int ticks = timeBaseTicksPerFrame(format.codec, FrameRate{30, 1});
    packets = 0;
    bytes = 0;
    const auto drain = [&] {
        for (;;) {
            const int r = avcodec_receive_packet(codec.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            ++packets;
            bytes += static_cast<std::uint64_t>(packet->size);
            av_packet_unref(packet.get());
        }
    };
    return bench::timed([&] {
        for (std::int64_t i = 0; i < raw.frames(); ++i) {
            if (av_frame_make_writable(frame.get()) < 0)
                return false;
            raw.put(i, *frame);
            frame->pts = i * ticks;
            if (avcodec_send_frame(codec.get(), frame.get()) < 0 || !drain())
                return false;
        }
        return avcodec_send_frame(codec.get(), nullptr) >= 0 && drain();
    });
}

// The export against its encoder fed the same pictures from memory, pair by
// pair; the file's size beside the BMP frames' the run would write.
template <class Frames>
void exportAgainstEncoder(benchmark::State& state, const Frames& raw, const VideoFormat& format,
                          const std::string& video, std::int32_t guests)
{
    std::uint64_t fileBytes = 0;
    std::uint64_t packetBytes = 0;
    auto exportSide = [&]() { return exportVideoOnce(video, guests, raw.frames(), fileBytes); };
    auto encoderSide = [&]() {
        std::int64_t packets = 0;
        const auto took = encodeFromMemory(raw, format, packets, packetBytes);
        if (packets != raw.frames()) {
            std::cerr << "the encoder alone: " << packets << " packets for " << raw.frames() << " frames\n";
            return std::optional<double>();
        }
        return took;
    };
    const auto seconds = bench::timePairs(state, pairs, exportSide, encoderSide);
    if (!seconds)
        return;
    const double framesPerSide = static_cast<double>(raw.frames()) * static_cast<double>(pairs);
    const double bmpBytes = static_cast<double>(clinksOf(guests)) * static_cast<double>(frameBytes);
    state.counters["export_fps"] = framesPerSide / seconds->measured;
    state.counters["encoder_fps"] = framesPerSide / seconds->reference;
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["encoder_MB"] = static_cast<double>(packetBytes) / 1e6;
    state.counters["file_percent_of_bmp"] = 100 * static_cast<double>(fileBytes) / bmpBytes;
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
    exportAgainstEncoder(state, raw, format, root + "/x.mp4", videoGuests);
}

// --- GIF --------------------------------------------------------------------

// The run's GIF frames as the export makes them, in memory: the first
// whole, each later picture as the index bytes of the spans it changed and,
// for a frame with a palette of its own, that palette, the rest of the
// frame the spare entry.
class PalettedFrames {
public:
    PalettedFrames(int guests, std::int64_t lead, std::int64_t hold)
        : palette_(GifPalette::forRun(guests, seed, {}, neverStop)), lead_(lead), hold_(hold)
    {
        RunDrawing drawing(guests, seed);
        width_ = drawing.width();
        height_ = drawing.height();
        PaletteConverter converter(palette_);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width_) * height_);
        std::array<std::uint32_t, GifPalette::size> entries{};
        // The first picture takes the run's palette, which the encoder takes from it.
        [[maybe_unused]] const bool firstOwn =
            converter.convert(drawing.picture(), indices.data(), width_, entries.data());
        assert(!firstOwn);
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

void GifAgainstEncoderAlone(benchmark::State& state, const std::string& root)
{
    const VideoFormat& format = *videoFormatFor("x.gif");
    const ExportOptions defaults;
    const PalettedFrames raw(gifGuests, VideoOutput::leadFrames(defaults.leadSeconds, defaults.fps),
                             VideoOutput::holdFrames(defaults.holdSeconds, defaults.fps));
    exportAgainstEncoder(state, raw, format, root + "/x.gif", gifGuests);
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    using namespace stukniecia;
    benchmark::Initialize(&argc, argv);
    if (!bench::takeWholeNumberFlags(
            argc, argv, {{"--pairs=", &pairs}, {"--video_guests=", &videoGuests}, {"--gif_guests=", &gifGuests}}, 2,
            1000)) {
        std::cerr << "bench_export_video: --pairs, --video_guests and --gif_guests take a whole number from 2 to 1000\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const bench::ScratchFolder scratch("bench_export_video");
        const std::string folder = scratch.path();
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
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << "bench_export_video: " << e.what() << "\n";
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
