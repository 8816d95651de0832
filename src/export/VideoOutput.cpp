#include "VideoOutput.h"

#include <algorithm>
#include <cmath>

namespace stukniecia {

VideoOutput::VideoOutput(std::string path, const VideoFormat& format, int width, int height,
                         const ExportOptions& options, std::int64_t clinks, const std::atomic<bool>& stop)
    : clinks_(clinks), hold_(holdFrames(options.holdSeconds, options.fps)), stop_(stop),
      encoder_(std::move(path), format, width, height, options.fps)
{
}

std::int64_t VideoOutput::holdFrames(double seconds, FrameRate fps)
{
    const double frames = std::round(seconds * static_cast<double>(fps.num) / static_cast<double>(fps.den));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
}

void VideoOutput::take(const RunFrame& frame)
{
    const std::int64_t copies = frame.final ? hold_ : 1;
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
