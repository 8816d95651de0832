#include "export/ExportRun.h"

#include "canvas/TahomaFaces.h"
#include "export/FrameFilesOutput.h"
#include "export/VideoEncoder.h"
#include "export/VideoFormat.h"
#include "export/VideoOutput.h"
#include "failure/Failure.h"
#include "frames/FileName.h"
#include "language/Translation.h"
#include "model/ModelErrors.h"

#include <cassert>
#include <new>

namespace stukniecia {

ExportRun::ExportRun(ExportOptions options) : options_(std::move(options))
{
    assert(options_.seed && "a run is made again only from its seed");
    assert((options_.framesFolder || options_.videoFile) && "an export writes something");
}

ExportRun::~ExportRun() = default;

void ExportRun::requestStop(StopKind kind)
{
    StopKind none = StopKind::none;
    stop_.compare_exchange_strong(none, kind);
    if (kind == StopKind::discard)
        stop_.store(StopKind::discard);
    stopFlag_.store(true);
}

ExportRun::Report ExportRun::work()
{
    checkVideoFormat();
    // The captions in the face the window's captions have.
    registerTahomaFaces();
    RunDrawing drawing = seat();
    openOutputs(drawing);
    draw(drawing);
    Report report{Ending::done, drawing.licznik(), drawing.clinks(), {}};
    if (stop_.load() == StopKind::discard) {
        closeOutputs(); // what was written goes with its outputs
        report.ending = Ending::cancelled;
        return report;
    }
    const bool finished = finishOutputs();
    closeOutputs();
    if (failure_)
        throw Failure(failureWithWhatWasKept());
    if (!finished)
        report.ending = Ending::cancelled;
    else if (stopping())
        report.ending = Ending::stopped;
    if (report.ending == Ending::stopped)
        report.kept = whatWasKept();
    return report;
}

// Before any work: an extension the command line accepts may still lack its
// muxer or encoder in the libraries installed here.
void ExportRun::checkVideoFormat() const
{
    if (!options_.videoFile)
        return;
    const VideoFormat* format = videoFormatFor(*options_.videoFile);
    if (!format)
        throw Failure(withArguments(translated("Video", "Nie zapisano filmu %1: nieznany rodzaj pliku."),
                                    {shownName(*options_.videoFile)}));
    if (auto why = VideoEncoder::unavailable(*format))
        throw Failure(*why);
}

// A count that is refused or a seating that jams (SeatingJam, passed on) is
// told as the window tells it, and nothing is written.
RunDrawing ExportRun::seat() const
{
    try {
        return RunDrawing(options_.guests, *options_.seed, options_.startColours);
    } catch (const std::bad_alloc&) {
        throw Failure("Out of memory.");
    }
}

void ExportRun::openOutputs(const RunDrawing& drawing)
{
    std::vector<std::unique_ptr<ExportOutput>> outputs;
    try {
        if (options_.framesFolder)
            outputs.push_back(std::make_unique<FrameFilesOutput>(*options_.framesFolder, drawing));
        if (options_.videoFile)
            outputs.push_back(std::make_unique<VideoOutput>(*options_.videoFile, *videoFormatFor(*options_.videoFile),
                                                            drawing, options_, stopFlag_));
    } catch (const std::bad_alloc&) {
        throw Failure(translated("Export", "Brak pamięci."));
    }
    std::lock_guard lock(outputsMutex_);
    outputs_ = std::move(outputs);
}

// The seated guests, then every tick's picture, until the final caption, a
// stop or an output that failed. A stop ends the run after the picture
// being drawn, which every output still takes.
void ExportRun::draw(RunDrawing& drawing)
{
    give(RunFrame{drawing.picture(), drawing.licznik(), true, false});
    for (bool final = false; !final && !stopping() && !outputs_.empty();) {
        final = drawing.drawTick();
        give(RunFrame{drawing.picture(), drawing.licznik(), false, final});
    }
}

// To each output in turn. One that fails is dropped and stops the run, as a
// stop would: the others still take this picture, so that each ends on it.
// outputs_ changes only on this thread, so reading it needs no lock.
void ExportRun::give(const RunFrame& frame)
{
    for (std::size_t i = 0; i < outputs_.size();) {
        ExportOutput& output = *outputs_[i];
        if (auto why = failureOf(output, [&] { output.take(frame); }))
            dropOutput(i, std::move(*why));
        else
            ++i;
    }
}

// A cancel that comes while the outputs are being completed leaves the
// rest incomplete, and so not on disk; false unless all were.
bool ExportRun::finishOutputs()
{
    for (std::size_t i = 0; i < outputs_.size();) {
        if (stop_.load() == StopKind::discard)
            return false;
        ExportOutput& output = *outputs_[i];
        if (auto why = failureOf(output, [&] { output.finish(); })) {
            dropOutput(i, std::move(*why));
            continue;
        }
        std::string kept = output.whatIsKept();
        if (!kept.empty())
            kept_.push_back(std::move(kept));
        ++i;
    }
    return true;
}

// The output goes, taking what it cannot complete with it; the first
// failure is the one told, and the run stops there.
void ExportRun::dropOutput(std::size_t index, std::string failure)
{
    std::unique_ptr<ExportOutput> dropped;
    {
        std::lock_guard lock(outputsMutex_);
        dropped = std::move(outputs_[index]);
        outputs_.erase(outputs_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (!failure_)
        failure_ = std::move(failure);
    requestStop(StopKind::finish);
}

std::string ExportRun::failureWithWhatWasKept() const
{
    const std::string kept = whatWasKept();
    return withFullStop(*failure_) + (kept.empty() ? "" : ' ' + kept);
}

std::string ExportRun::whatWasKept() const
{
    std::string text;
    for (const std::string& kept : kept_)
        text += (text.empty() ? "" : " ") + kept;
    return text;
}

// Outputs not finished take what they wrote with them.
void ExportRun::closeOutputs()
{
    const ExportProgress last = progress();
    std::vector<std::unique_ptr<ExportOutput>> outputs;
    {
        std::lock_guard lock(outputsMutex_);
        outputs.swap(outputs_);
        last_ = last;
    }
}

ExportProgress ExportRun::progress() const
{
    std::lock_guard lock(outputsMutex_);
    if (outputs_.empty())
        return last_;
    // The output furthest behind.
    const ExportOutput* behind = nullptr;
    for (const auto& output : outputs_) {
        if (!behind || output->done() * behind->total() < behind->done() * output->total())
            behind = output.get();
    }
    return {behind->done(), behind->total()};
}

} // namespace stukniecia
