/*
 * Reads a video file back through FFmpeg and turns decoded frames into pixels a test can compare.
 * probeVideo opens the container, picks a video stream, notes what the headers say, then feeds
 * that stream's packets to the decoder, counting the frames and lending each to the callback.
 * shownAt shares no state with it and needs only a frame, so a callback can pass on the one it is
 * lent.
 */
#include "tests/export/support/VideoProbe.h"

#include "export/FfmpegHandles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace stukniecia::testing {

namespace {

// An opened input is closed, not just freed as the muxer's context is.
struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};

} // namespace

std::optional<VideoFacts> probeVideo(const std::string& path, const std::function<void(const AVFrame&)>& onFrame)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* raw = nullptr;
    // A failed open leaves nothing to close, so `input` takes ownership only after this succeeds;
    // from there each early return closes the file.
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::unique_ptr<AVFormatContext, InputClose> input(raw);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return std::nullopt;
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return std::nullopt;
    const AVStream* stream = input->streams[index];
    CodecContextPtr codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return std::nullopt;

    VideoFacts facts;
    facts.container = input->iformat->name;
    facts.codec = decoder->name;
    facts.width = stream->codecpar->width;
    facts.height = stream->codecpar->height;
    // Counted in microseconds: 2500000 gives 2.5 s. An unknown duration is a negative marker and
    // becomes 0.
    facts.duration = input->duration > 0 ? static_cast<double>(input->duration) / AV_TIME_BASE : 0;
    facts.frameRate = av_q2d(stream->avg_frame_rate);
    facts.colorSpace = stream->codecpar->color_space;
    facts.colorRange = stream->codecpar->color_range;

    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    // Takes out all the frames the decoder has ready. EAGAIN (it wants another packet) and EOF (it
    // is flushed) are the normal ends; other errors fail the probe.
    const auto drain = [&]() {
        for (;;) {
            const int r = avcodec_receive_frame(codec.get(), frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            ++facts.frames;
            facts.pixelFormat = frame->format;
            if (onFrame)
                onFrame(*frame);
            // The one frame is reused, so what `onFrame` was given holds only during its call.
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == index;
        // Packets of other streams count as sent, and are still released below.
        const bool sent = !ours || avcodec_send_packet(codec.get(), packet.get()) >= 0;
        av_packet_unref(packet.get());
        if (!sent || !drain())
            return std::nullopt;
    }
    // A null packet starts the flush: frames held back for reordering come out only now, and would
    // be missing from the count without it.
    if (avcodec_send_packet(codec.get(), nullptr) < 0 || !drain())
        return std::nullopt;
    return facts;
}

std::vector<std::uint32_t> shownAt(const AVFrame& frame, int width, int height)
{
    SwsContext* sws = sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width, height,
                                     AV_PIX_FMT_BGR0, SWS_AREA | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                     nullptr, nullptr);
    if (!sws)
        return {};
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // BT.709 both ways, from limited range (0) to full (1); brightness 0, contrast and saturation
    // 1.0 as 16.16 fixed point. Without this call libswscale would assume BT.601 and shift the
    // colours.
    sws_setColorspaceDetails(sws, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(rgb.data())};
    const int outStride[1] = {width * 4};
    sws_scale(sws, frame.data, frame.linesize, 0, frame.height, out, outStride);
    sws_freeContext(sws);
    return rgb;
}

} // namespace stukniecia::testing
