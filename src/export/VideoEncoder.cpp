#include "export/VideoEncoder.h"

#include "export/FfmpegErrorText.h"
#include "export/VideoCodec.h"
#include "failure/Failure.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

extern "C" {
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

#include <cassert>
#include <cerrno>
#include <memory>

namespace stukniecia {

namespace {

constexpr int ioBufferSize = 1 << 16;

#if LIBAVFORMAT_VERSION_MAJOR >= 61
using IoBytes = const std::uint8_t*;
#else
using IoBytes = std::uint8_t*;
#endif

bool takes(const AVCodec& encoder, AVPixelFormat format)
{
    if (!encoder.pix_fmts)
        return true;
    for (const AVPixelFormat* f = encoder.pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == format)
            return true;
    }
    return false;
}

// FFmpeg's callbacks: a failure is kept for the encoder to throw, FFmpeg
// is given an error code to return.
template <class Work>
auto keepingFailure(std::exception_ptr& failure, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
        return AVERROR(EIO);
    }
}

int writeToFile(void* opaque, IoBytes data, int size)
{
    auto& out = *static_cast<CallbackFile*>(opaque);
    return keepingFailure(out.failure, [&] {
        out.file.write(data, static_cast<std::size_t>(size));
        return size;
    });
}

std::int64_t seekInFile(void* opaque, std::int64_t offset, int whence)
{
    auto& out = *static_cast<CallbackFile*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return AVERROR(ENOSYS);
    return keepingFailure(out.failure, [&] { return out.file.seek(offset, whence); });
}

// A second look at what was written, for muxers that go over their file
// again once it is written, as MP4's faststart does to move its index to the
// front: they reopen the file by its name, which an unwritten file does not
// have yet, so they get the file itself.
struct FileReader {
    CallbackFile& file;
    std::int64_t position = 0;
};

int readFromFile(void* opaque, std::uint8_t* data, int size)
{
    auto& reader = *static_cast<FileReader*>(opaque);
    return keepingFailure(reader.file.failure, [&] {
        const std::size_t n = reader.file.file.readAt(data, static_cast<std::size_t>(size), reader.position);
        if (n == 0)
            return AVERROR_EOF;
        reader.position += static_cast<std::int64_t>(n);
        return static_cast<int>(n);
    });
}

std::int64_t seekReading(void* opaque, std::int64_t offset, int whence)
{
    auto& reader = *static_cast<FileReader*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        reader.position = offset;
        return offset;
    case SEEK_CUR:
        reader.position += offset;
        return reader.position;
    default:
        return AVERROR(ENOSYS);
    }
}

int openForReading(AVFormatContext* context, AVIOContext** io, const char*, int flags, AVDictionary**)
{
    if (flags & AVIO_FLAG_WRITE)
        return AVERROR(EPERM); // one file, written through its own context
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(ioBufferSize));
    auto* reader = new (std::nothrow) FileReader{*static_cast<CallbackFile*>(context->opaque)};
    *io = buffer && reader ? avio_alloc_context(buffer, ioBufferSize, 0, reader, readFromFile, nullptr, seekReading)
                           : nullptr;
    if (*io)
        return 0;
    av_free(buffer);
    delete reader;
    return AVERROR(ENOMEM);
}

int closeReading(AVFormatContext*, AVIOContext* io)
{
    delete static_cast<FileReader*>(io->opaque);
    IoContextFree{}(io);
    return 0;
}

} // namespace

std::optional<std::string> VideoEncoder::unavailable(const VideoFormat& format)
{
    const auto lacking = [&](const std::string& reason) {
        return withArguments(translated("Video", "Zainstalowane biblioteki FFmpeg nie zapiszą filmu %1: %2."),
                             {format.extension, reason});
    };
    const AVOutputFormat* muxer = av_guess_format(format.muxer.c_str(), nullptr, nullptr);
    if (!muxer)
        return lacking(withArguments(translated("Video", "brak formatu %1"), {format.muxer}));
    const AVCodec* encoder = avcodec_find_encoder_by_name(format.encoder.c_str());
    if (!encoder)
        return lacking(withArguments(translated("Video", "brak kodera %1"), {format.encoder}));
    if (avformat_query_codec(muxer, encoder->id, FF_COMPLIANCE_NORMAL) != 1)
        return lacking(
            withArguments(translated("Video", "format %1 nie przyjmuje kodeka %2"), {format.muxer, format.encoder}));
    const AVPixelFormat pixels = videoPixelFormat(format.codec);
    if (!takes(*encoder, pixels))
        return lacking(withArguments(translated("Video", "koder %1 nie przyjmuje obrazów %2"),
                                     {format.encoder, av_get_pix_fmt_name(pixels)}));
    return std::nullopt;
}

VideoEncoder::VideoEncoder(std::string path, const VideoFormat& format, int width, int height, FrameRate fps,
                           const PaletteMaker& makePalette)
    : path_(std::move(path)), sentence_(videoFailureSentence()),
      lossless_(format.codec == VideoCodec::ffv1), ticksPerFrame_(timeBaseTicksPerFrame(format.codec, fps)),
      file_{AtomicFile(path_, sentence_), nullptr}, input_(av_frame_alloc()), packet_(av_packet_alloc())
{
    assert((format.codec == VideoCodec::gif) == (makePalette != nullptr) && "a GIF, and only a GIF, has a palette");
    // The libraries' own notes would come between ours, which say what failed.
    av_log_set_level(AV_LOG_QUIET);
    if (!input_ || !packet_)
        fail(AVERROR(ENOMEM));
    openFile();
    AVFormatContext* context = nullptr;
    const int allocated = avformat_alloc_output_context2(&context, nullptr, format.muxer.c_str(), path_.c_str());
    if (allocated < 0 || !context)
        fail(allocated < 0 ? allocated : AVERROR(ENOMEM));
    format_.reset(context);
    format_->pb = io_.get();
    // The same run, the same bytes: no random ids, no time of writing, no
    // version in the container.
    format_->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
    format_->opaque = &file_;
    format_->io_open = openForReading;
    format_->io_close2 = closeReading;
    openEncoder(format, width, height, fps);
    openMuxer(format);
    width_ = width;
    height_ = height;
    if (makePalette) {
        palette_ = makePalette();
        indices_ = std::make_unique<PaletteConverter>(*palette_);
    }
}

VideoEncoder::~VideoEncoder()
{
    // Only into the file being given up, which is never named.
    if (trailerOwed_)
        av_write_trailer(format_.get());
}

void VideoEncoder::openFile()
{
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(ioBufferSize));
    if (!buffer)
        fail(AVERROR(ENOMEM));
    io_.reset(avio_alloc_context(buffer, ioBufferSize, 1, &file_, nullptr, writeToFile, seekInFile));
    if (!io_) {
        av_free(buffer);
        fail(AVERROR(ENOMEM));
    }
}

void VideoEncoder::openEncoder(const VideoFormat& format, int width, int height, FrameRate fps)
{
    codec_ = openVideoCodec(format, width, height, fps, format_->oformat->flags & AVFMT_GLOBALHEADER, path_);
    const AVCodecContext& c = *codec_;
    if (!lossless_) {
        input_->format = c.pix_fmt;
        input_->width = c.width;
        input_->height = c.height;
        if (const int error = av_frame_get_buffer(input_.get(), 0); error < 0)
            fail(error);
    }
}

void VideoEncoder::openMuxer(const VideoFormat& format)
{
    stream_ = avformat_new_stream(format_.get(), nullptr);
    if (!stream_)
        fail(AVERROR(ENOMEM));
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    if (const int error = avcodec_parameters_from_context(stream_->codecpar, codec_.get()); error < 0)
        fail(error);
    AVDictionary* options = nullptr;
    if (const int error = av_dict_parse_string(&options, format.muxerOptions.c_str(), "=", ":", 0); error < 0) {
        av_dict_free(&options);
        fail(error);
    }
    const int error = avformat_write_header(format_.get(), &options);
    // What the muxer leaves in the dictionary it did not take: a file
    // without it would not be the file the format promises.
    const AVDictionaryEntry* refused = av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX);
    const std::string refusedOption = refused ? std::string(refused->key) + "=" + refused->value : std::string();
    av_dict_free(&options);
    if (error < 0)
        fail(error);
    // FFmpeg's GIF muxer keeps the newest frame back in a packet of its own,
    // to give it its delay when the next one comes, and only its trailer
    // frees it (it has no deinit): a GIF given up must still get one.
    trailerOwed_ = format.codec == VideoCodec::gif;
    if (!refusedOption.empty())
        throw fileFailure(sentence_, path_,
                          withArguments(translated("Video", "format %1 nie przyjął ustawienia %2"),
                                        {format.muxer, refusedOption}));
}

void VideoEncoder::encode(const Snapshot& picture)
{
    assert(!picture.isNull() && picture.width() == width_ && picture.height() == height_ &&
           "the pictures of the size the encoder was opened for");
    if (lossless_) {
        if (inputTrail_.follow(picture) != PictureTrail::Step::same)
            setInput(picture);
    } else {
        // The encoder copies what it is sent, so this is normally the same
        // buffer; should it still hold it, FFmpeg copies it first. The GIF
        // encoder always holds the frame before, to compare the next with:
        // the copy keeps the indices the palette converter left there.
        if (const int error = av_frame_make_writable(input_.get()); error < 0)
            fail(error);
        if (palette_) {
            // Whether the frame has a palette of its own is the encoder's to
            // see: it compares each frame's palette with the first frame's.
            [[maybe_unused]] const bool ownPalette = indices_->convert(
                picture, input_->data[0], input_->linesize[0], reinterpret_cast<std::uint32_t*>(input_->data[1]));
        } else {
            converter_.convert(picture, YuvPlanes{input_->data[0], input_->linesize[0], input_->data[1],
                                                  input_->linesize[1], input_->data[2], input_->linesize[2]});
        }
    }
    input_->pts = frames_ * ticksPerFrame_;
    send(input_.get());
    ++frames_;
}

// The picture's own pixels, shared with the encoder for as long as it needs them.
void VideoEncoder::setInput(const Snapshot& picture)
{
    av_frame_unref(input_.get());
    auto held = std::make_unique<Snapshot>(picture);
    const auto release = [](void* opaque, std::uint8_t*) { delete static_cast<Snapshot*>(opaque); };
    auto* pixels = reinterpret_cast<std::uint8_t*>(const_cast<Pixel*>(picture.bits()));
    const std::size_t bytes = static_cast<std::size_t>(picture.width()) * picture.height() * sizeof(Pixel);
    AVBufferRef* buffer = av_buffer_create(pixels, bytes, release, held.get(), AV_BUFFER_FLAG_READONLY);
    if (!buffer)
        fail(AVERROR(ENOMEM));
    held.release();
    input_->buf[0] = buffer;
    input_->data[0] = pixels;
    input_->linesize[0] = picture.width() * static_cast<int>(sizeof(Pixel));
    input_->format = AV_PIX_FMT_BGR0;
    input_->width = picture.width();
    input_->height = picture.height();
}

// Sends a frame, or the end of the frames when null, and writes every
// packet the encoder has ready.
void VideoEncoder::send(const AVFrame* frame)
{
    if (const int error = avcodec_send_frame(codec_.get(), frame); error < 0)
        fail(error);
    for (;;) {
        const int received = avcodec_receive_packet(codec_.get(), packet_.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0)
            fail(received);
        if (packet_->duration == 0)
            packet_->duration = 1;
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        const int written = av_write_frame(format_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (written < 0)
            fail(written);
    }
}

void VideoEncoder::finish()
{
    send(nullptr);
    trailerOwed_ = false;
    if (const int error = av_write_trailer(format_.get()); error < 0)
        fail(error);
    avio_flush(io_.get());
    if (io_->error < 0)
        fail(io_->error);
    file_.file.commit();
}

// The file's own failure, where it was one, says more than FFmpeg's code.
void VideoEncoder::fail(int error) const
{
    if (file_.failure)
        std::rethrow_exception(file_.failure);
    throw fileFailure(sentence_, path_, ffmpegErrorText(error));
}

} // namespace stukniecia
