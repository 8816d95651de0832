#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Snapshot.h"
#include "export/ExportOptions.h"
#include "export/FfmpegHandles.h"
#include "export/GifPalette.h"
#include "export/PaletteConverter.h"
#include "export/VideoFormat.h"
#include "export/Yuv420Converter.h"
#include "frames/AtomicFile.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace stukniecia {

// The video's file as FFmpeg's callbacks write it. Its failure cannot be
// thrown through FFmpeg's C code: it waits here while FFmpeg returns its
// error code, and is thrown in place of that.
struct CallbackFile {
    AtomicFile file;
    std::exception_ptr failure;
};

// Encodes pictures into a video file through FFmpeg's libraries. The file
// is written as an AtomicFile and put in place by finish(), so a run that
// fails or is killed leaves no partial video behind and an older file of
// that name stays as it was. Every FFmpeg result is checked, and settings
// the muxer or the encoder did not take are failures too. Failures throw
// Failure with the sentence the user is shown. Written twice with the same
// pictures, a video is the same bytes.
class VideoEncoder {
public:
    // Why the installed libraries cannot write `format`, as the user is told;
    // empty when they can.
    static std::optional<std::string> unavailable(const VideoFormat& format);

    // Makes the run's palette, which a GIF needs and which takes a pass
    // over the whole run.
    using PaletteMaker = std::function<std::unique_ptr<const GifPalette>()>;

    // Opens the file and the encoder for pictures of this size; a GIF's
    // palette is made once they are open, so that a file that cannot be
    // written is told before that pass.
    VideoEncoder(std::string path, const VideoFormat& format, int width, int height, FrameRate fps,
                 const PaletteMaker& makePalette = nullptr);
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
    std::string sentence_; // of every failure: "Nie zapisano filmu %1: %2."
    bool lossless_ = false; // FFV1 takes the pictures' own pixels
    bool trailerOwed_ = false; // a GIF's muxer frees its last packet only there
    int ticksPerFrame_ = 1;
    CallbackFile file_;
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
