#pragma once

#include "AtomicFile.h"
#include "ExportOptions.h"
#include "FfmpegHandles.h"
#include "GifPalette.h"
#include "PaletteConverter.h"
#include "PictureTrail.h"
#include "Snapshot.h"
#include "VideoFormat.h"
#include "Yuv420Converter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace stukniecia {

// Encodes pictures into a video file through FFmpeg's libraries. The file
// is written as an AtomicFile and put in place by finish(), so a run that
// fails or is killed leaves no partial video behind and an older file of
// that name stays as it was. Failures throw Failure with the
// sentence the user is shown.
class VideoEncoder {
public:
    // Why the installed libraries cannot write `format`, as the user is told;
    // empty when they can.
    static std::optional<std::string> unavailable(const VideoFormat& format);

    // Opens the file and the encoder for pictures of this size; a GIF needs
    // the run's palette.
    VideoEncoder(std::string path, const VideoFormat& format, int width, int height, FrameRate fps,
                 std::unique_ptr<const GifPalette> palette = nullptr);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // The picture as the next frame; the same picture again for a frame that
    // repeats it.
    void encode(const Snapshot& picture);

    // Encodes what the encoder still holds, completes the container and puts
    // the file at its path.
    void finish();

    std::int64_t frames() const { return frames_; }

private:
    void openFile();
    void openEncoder(const VideoFormat& format, int width, int height, FrameRate fps);
    void openMuxer(const VideoFormat& format);
    void setInput(const Snapshot& picture);
    void send(const AVFrame* frame);
    [[noreturn]] void fail(int error) const;

    std::string path_;
    bool lossless_ = false; // FFV1 takes the pictures' own pixels
    int ticksPerFrame_ = 1;
    AtomicFile file_;
    IoContextPtr io_;
    FormatContextPtr format_;
    CodecContextPtr codec_;
    AVStream* stream_ = nullptr;
    FramePtr input_;
    PacketPtr packet_;
    Yuv420Converter converter_;
    std::unique_ptr<const GifPalette> palette_;
    std::unique_ptr<PaletteConverter> indices_; // with palette_
    PictureTrail inputTrail_; // FFV1's: the picture input_ holds
    std::int64_t frames_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace stukniecia
