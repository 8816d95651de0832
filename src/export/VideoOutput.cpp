/*
 * Turns each picture of a run into a number of repeated video frames, worked out at construction
 * from the options' times and frame rate. take() chooses the number by the picture's place in the
 * run and feeds the encoder, raising done_ after each frame. finish() and whatIsKept() both go by
 * the encoder's own frame count, so without frames there is nothing to close or to report.
 */
#include "export/VideoOutput.h"

#include "frames/FileName.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace stukniecia {

namespace {

std::int64_t framesFor(double seconds, FrameRate fps)
{
    // One second at 30000/1001 gives 29.97, so 30 frames.
    return static_cast<std::int64_t>(
        std::round(seconds * static_cast<double>(fps.num) / static_cast<double>(fps.den)));
}

} // namespace

// The base comes first and the members in the header's order: encoder_ must stay after path_,
// because it moves path away.
VideoOutput::VideoOutput(std::string path, const VideoFormat& format, const RunDrawing& drawing,
                         const ExportOptions& options, const std::atomic<bool>& stop)
    : ExportOutput(withArguments(videoFailureSentence(), {shownName(path), systemErrorText(ENOMEM)})),
      path_(path),
      lead_(leadFrames(options.leadSeconds, options.fps)), clinks_(drawing.clinks()),
      perClink_(clinkFrames(options.paceMs, options.fps)),
      hold_(holdFrames(options.holdSeconds, options.fps)), stop_(stop),
      encoder_(std::move(path), format, drawing.width(), drawing.height(), options.fps,
               format.codec == VideoCodec::gif ? VideoEncoder::PaletteMaker([&] {
                   // Runs with references to drawing, options and stop; options.seed must be set
                   // for a GIF.
                   return std::make_unique<const GifPalette>(
                       GifPalette::forRun(drawing.guests(), *options.seed, options.startColours, stop));
               })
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

std::int64_t VideoOutput::clinkFrames(std::int32_t paceMs, FrameRate fps)
{
    // 10 ms at 30 fps rounds to 0 frames, which would drop the clink from the film.
    return std::max<std::int64_t>(1, framesFor(paceMs / 1000.0, fps));
}

void VideoOutput::take(const RunFrame& frame)
{
    licznik_ = frame.licznik;
    const std::int64_t copies = frame.opening ? lead_ : frame.final ? hold_ : perClink_;
    // The first copy ignores a stop, so a picture with a nonzero count gets at least one frame and
    // licznik_ matches what the film shows.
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

std::string VideoOutput::whatIsKept() const
{
    if (encoder_.frames() == 0)
        return {};
    return withArguments(translated("Video", "Film %1 zapisano do stuknięcia %2 z %3."),
                         {shownName(path_), std::to_string(licznik_), std::to_string(clinks_)});
}

} // namespace stukniecia
