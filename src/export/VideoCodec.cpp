#include "export/VideoCodec.h"

#include "export/FfmpegErrorText.h"
#include "export/Yuv420Converter.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/opt.h>
}

namespace stukniecia {

namespace {

constexpr int keyFrameSeconds = 10;

struct Option {
    const char* name;
    std::string value;
};

// Settings per codec, the encoder's own options among them. H.264 and VP9
// carry BT.709 colours in the limited range, as the converter makes them;
// the pictures are sRGB, whose primaries are BT.709's and whose transfer is
// tagged as its own.
std::vector<Option> configure(AVCodecContext& c, VideoCodec codec, FrameRate fps)
{
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_IEC61966_2_1;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_range = AVCOL_RANGE_MPEG;
    c.chroma_sample_location = AVCHROMA_LOC_CENTER;
    switch (codec) {
    case VideoCodec::h264:
        // The picture only gains detail, so key frames are most of the file:
        // one every 10 s keeps seeking quick and the file small; x264's
        // animation tuning suits flat colours and thin lines. CRF 25 on the
        // doubled pictures is what keeps the colours of a 30-guest run to
        // an SSIM in RGB of 0.99 at 1.4 times the size of CRF 20 on the
        // pictures themselves (see the README); "superfast", about twice
        // as quick, needs CRF 31 and 1.7 times that size for the same.
        c.gop_size = static_cast<int>(std::max<std::int64_t>(1, keyFrameSeconds * fps.num / fps.den));
        return {{"preset", "veryfast"}, {"tune", "animation"}, {"crf", "25"}};
    case VideoCodec::vp9:
        // Constant quality, no bit rate. libvpx's "good" deadline is several
        // times slower than libx264 veryfast on these pictures for the same
        // quality; its real-time mode at speed 6 keeps pace with it (speed 8
        // is a fifth quicker at an eighth more bytes). Its tuning for screen
        // content gives the same quality in four fifths of the bytes. CRF 32
        // on the doubled pictures: an SSIM in RGB of 0.993 at 1.4 times the
        // size of CRF 28 on the pictures themselves. Row threads and four
        // tile columns use every core.
        c.bit_rate = 0;
        c.gop_size = 250;
        return {{"crf", "32"},   {"deadline", "realtime"}, {"cpu-used", "6"},
                {"row-mt", "1"}, {"tile-columns", "2"},    {"tune-content", "screen"}};
    case VideoCodec::ffv1:
        // Every frame a key frame, so that any frame decodes on its own;
        // slices let it use every core, with a checksum per slice.
        c.gop_size = 1;
        c.level = 3;
        c.slices = 4;
        c.colorspace = AVCOL_SPC_RGB;
        c.color_range = AVCOL_RANGE_JPEG;
        c.chroma_sample_location = AVCHROMA_LOC_UNSPECIFIED;
        return {{"slicecrc", "1"}};
    case VideoCodec::gif:
        // Each frame only where it differs from the one before, the rest
        // left transparent: the encoder's own frame differencing, for the
        // frames with the first frame's palette (PaletteConverter makes
        // those with a palette of their own transparent where nothing
        // changed).
        c.colorspace = AVCOL_SPC_RGB;
        c.color_range = AVCOL_RANGE_JPEG;
        c.chroma_sample_location = AVCHROMA_LOC_UNSPECIFIED;
        return {{"gifflags", "+offsetting+transdiff"}};
    }
    return {};
}

[[noreturn]] void fail(const std::string& path, const std::string& reason)
{
    throw fileFailure(videoFailureSentence(), path, reason);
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

int timeBaseTicksPerFrame(VideoCodec codec, FrameRate fps)
{
    if (codec != VideoCodec::gif)
        return 1;
    assert(gifFrameDelay(fps) <= longestGifFrameDelay && "a frame rate GIF can hold");
    return static_cast<int>(gifFrameDelay(fps));
}

CodecContextPtr openVideoCodec(const VideoFormat& format, int width, int height, FrameRate fps, bool globalHeader,
                               const std::string& path)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name(format.encoder.c_str());
    if (!encoder)
        fail(path, ffmpegErrorText(AVERROR_ENCODER_NOT_FOUND));
    CodecContextPtr context(avcodec_alloc_context3(encoder));
    if (!context)
        throw std::bad_alloc();
    AVCodecContext& c = *context;
    const bool planar = videoPixelFormat(format.codec) == AV_PIX_FMT_YUV420P;
    c.width = planar ? Yuv420Converter::scale * width : width;
    c.height = planar ? Yuv420Converter::scale * height : height;
    c.pix_fmt = videoPixelFormat(format.codec);
    if (format.codec == VideoCodec::gif) {
        c.time_base = AVRational{1, 100};
        c.framerate = AVRational{100, timeBaseTicksPerFrame(format.codec, fps)};
    } else {
        c.time_base = AVRational{static_cast<int>(fps.den), static_cast<int>(fps.num)};
        c.framerate = AVRational{static_cast<int>(fps.num), static_cast<int>(fps.den)};
    }
    c.thread_count = 0; // as many as the machine has; FFmpeg's default is one
    // The same run, the same bytes: no version or other varying text in
    // what the encoder writes of itself.
    c.flags |= AV_CODEC_FLAG_BITEXACT;
    if (globalHeader)
        c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    for (const Option& option : configure(c, format.codec, fps)) {
        if (const int error = av_opt_set(c.priv_data, option.name, option.value.c_str(), 0); error < 0)
            fail(path, withArguments(translated("Video", "koder %1 nie przyjął ustawienia %2=%3: %4"),
                                     {format.encoder, option.name, option.value, ffmpegErrorText(error)}));
    }
    if (const int error = avcodec_open2(&c, encoder, nullptr); error < 0)
        fail(path, ffmpegErrorText(error));
    return context;
}

} // namespace stukniecia
