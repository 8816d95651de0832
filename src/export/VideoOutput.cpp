#include "VideoOutput.h"

#include "Translation.h"

#include <algorithm>
#include <cmath>

namespace stukniecia {

namespace {

std::int64_t framesFor(double seconds, FrameRate fps)
{
    return static_cast<std::int64_t>(
        std::round(seconds * static_cast<double>(fps.num) / static_cast<double>(fps.den)));
}

} // namespace

VideoOutput::VideoOutput(std::string path, const VideoFormat& format, const RunDrawing& drawing,
                         const ExportOptions& options, const std::atomic<bool>& stop)
    : ExportOutput(withArguments(translated("Video", "Nie zapisano filmu %1: brak pamięci."), {path})),
      lead_(leadFrames(options.leadSeconds, options.fps)), clinks_(drawing.clinks()),
      hold_(holdFrames(options.holdSeconds, options.fps)), stop_(stop),
      encoder_(std::move(path), format, drawing.width(), drawing.height(), options.fps,
               format.codec == VideoCodec::gif
                   ? std::make_unique<const GifPalette>(GifPalette::forRun(drawing.guests(), *options.seed, stop))
                   : nullptr)
{
}

std::int64_t VideoOutput::holdFrames(double seconds, FrameRate fps)
{
    return std::max<std::int64_t>(1, framesFor(seconds, fps));
}

std::int64_t VideoOutput::leadFrames(double seconds, FrameRate fps)
{
    return framesFor(seconds, fps);
}

void VideoOutput::take(const RunFrame& frame)
{
    const std::int64_t copies = frame.opening ? lead_ : frame.final ? hold_ : 1;
    for (std::int64_t i = 0; i < copies && !(i > 0 && stop_.load()); ++i) {
        encoder_.encode(frame.picture);
        ++done_;
    }
}

// A run stopped before its first frame leaves no video: there is nothing to play.
void VideoOutput::finish()
{
    if (encoder_.frames() > 0)
        encoder_.finish();
}

} // namespace stukniecia
