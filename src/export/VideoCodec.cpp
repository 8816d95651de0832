#include "VideoCodec.h"

#include "Yuv420Converter.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/opt.h>
}

namespace stukniecia {

namespace {

constexpr int keyFrameSeconds = 10;

// Settings per codec. H.264 and VP9 carry BT.709 colours in the limited
// range, as the converter makes them; the pictures are sRGB, whose
// primaries are BT.709's and whose transfer is tagged as its own.
void configure(AVCodecContext& c, VideoCodec codec, FrameRate fps)
{
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_IEC61966_2_1;
    switch (codec) {
    case VideoCodec::h264:
        // The picture only gains detail, so key frames are most of the file:
        // one every 10 s keeps seeking quick and the file small (see the
        // README for the sizes and SSIM measured); x264's animation tuning
        // suits flat colours and thin lines.
        c.gop_size = static_cast<int>(std::max<std::int64_t>(1, keyFrameSeconds * fps.num / fps.den));
        av_opt_set(c.priv_data, "preset", "veryfast", 0);
        av_opt_set(c.priv_data, "tune", "animation", 0);
        av_opt_set(c.priv_data, "crf", "20", 0);
        break;
    case VideoCodec::vp9:
        // Constant quality, no bit rate. libvpx's "good" deadline is several
        // times slower than libx264 veryfast on these pictures for the same
        // quality; its real-time mode at speed 6 keeps pace with it. Row
        // threads and four tile columns use every core.
        c.bit_rate = 0;
        c.gop_size = 250;
        av_opt_set_int(c.priv_data, "crf", 28, 0);
        av_opt_set(c.priv_data, "deadline", "realtime", 0);
        av_opt_set_int(c.priv_data, "cpu-used", 6, 0);
        av_opt_set_int(c.priv_data, "row-mt", 1, 0);
        av_opt_set_int(c.priv_data, "tile-columns", 2, 0);
        break;
    case VideoCodec::ffv1:
        // Every frame a key frame, so that any frame decodes on its own;
        // slices let it use every core, with a checksum per slice.
        c.gop_size = 1;
        c.level = 3;
        c.slices = 4;
        av_opt_set_int(c.priv_data, "slicecrc", 1, 0);
        c.colorspace = AVCOL_SPC_RGB;
        c.color_range = AVCOL_RANGE_JPEG;
        return;
    case VideoCodec::gif:
        // Each frame only where it differs from the one before, the rest
        // left transparent: the encoder's own frame differencing, for the
        // frames with the first frame's palette (PaletteConverter makes
        // those with a palette of their own transparent where nothing
        // changed).
        av_opt_set(c.priv_data, "gifflags", "+offsetting+transdiff", 0);
        c.colorspace = AVCOL_SPC_RGB;
        c.color_range = AVCOL_RANGE_JPEG;
        return;
    }
    c.colorspace = AVCOL_SPC_BT709;
    c.color_range = AVCOL_RANGE_MPEG;
    c.chroma_sample_location = AVCHROMA_LOC_CENTER;
}

} // namespace

AVPixelFormat videoPixelFormat(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::ffv1:
        // Our pixels are 0xFFRRGGBB words: bytes blue, green, red and one unused.
        return AV_PIX_FMT_BGR0;
    case VideoCodec::gif:
        return AV_PIX_FMT_PAL8;
    case VideoCodec::h264:
    case VideoCodec::vp9:
        break;
    }
    return AV_PIX_FMT_YUV420P;
}

int gifFrameDelay(FrameRate fps)
{
    const double hundredths = std::round(100.0 * static_cast<double>(fps.den) / static_cast<double>(fps.num));
    return static_cast<int>(std::clamp(hundredths, 2.0, 65535.0));
}

int timeBaseTicksPerFrame(VideoCodec codec, FrameRate fps)
{
    return codec == VideoCodec::gif ? gifFrameDelay(fps) : 1;
}

OpenedCodec openVideoCodec(const VideoFormat& format, int width, int height, FrameRate fps, bool globalHeader)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name(format.encoder.c_str());
    if (!encoder)
        return {nullptr, AVERROR_ENCODER_NOT_FOUND};
    CodecContextPtr context(avcodec_alloc_context3(encoder));
    if (!context)
        return {nullptr, AVERROR(ENOMEM)};
    AVCodecContext& c = *context;
    const bool planar = videoPixelFormat(format.codec) == AV_PIX_FMT_YUV420P;
    c.width = planar ? Yuv420Converter::paddedSide(width) : width;
    c.height = planar ? Yuv420Converter::paddedSide(height) : height;
    c.pix_fmt = videoPixelFormat(format.codec);
    if (format.codec == VideoCodec::gif) {
        c.time_base = AVRational{1, 100};
        c.framerate = AVRational{100, gifFrameDelay(fps)};
    } else {
        c.time_base = AVRational{static_cast<int>(fps.den), static_cast<int>(fps.num)};
        c.framerate = AVRational{static_cast<int>(fps.num), static_cast<int>(fps.den)};
    }
    c.thread_count = 0; // as many as the machine has; FFmpeg's default is one
    if (globalHeader)
        c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    configure(c, format.codec, fps);
    if (const int error = avcodec_open2(&c, encoder, nullptr); error < 0)
        return {nullptr, error};
    return {std::move(context), 0};
}

} // namespace stukniecia
