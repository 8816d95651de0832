#include "ExportRun.h"

#include "ExportError.h"
#include "Failure.h"
#include "FrameFilesOutput.h"
#include "ModelErrors.h"
#include "TahomaFaces.h"
#include "Translation.h"
#include "VideoEncoder.h"
#include "VideoFormat.h"
#include "VideoOutput.h"

#include <cassert>
#include <exception>
#include <new>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// A nice value above the window's, which stays at the default.
constexpr int backgroundNice = 10;

void lowerThisThreadsPriority()
{
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < backgroundNice)
        ::setpriority(PRIO_PROCESS, thread, backgroundNice);
}

} // namespace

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
        stop_.store(StopKind::discard); // a cancel wins over a stop
    stopFlag_.store(true);
}

ExportJobResult ExportRun::run()
{
    lowerThisThreadsPriority();
    Report report = work();
    switch (report.kind) {
    case Report::Kind::done:
    case Report::Kind::stopped:
        return {ExportJobResult::Outcome::done, {}};
    case Report::Kind::cancelled:
        return {ExportJobResult::Outcome::cancelled, {}};
    case Report::Kind::failed:
        break;
    }
    return {ExportJobResult::Outcome::failed, std::move(report.failure)};
}

ExportRun::Report ExportRun::work()
{
    Report report;
    const auto failed = [&](std::string failure) {
        report.kind = Report::Kind::failed;
        report.failure = std::move(failure);
        return report;
    };
    if (auto why = checkVideoFormat())
        return failed(std::move(*why));
    // The captions in the face the window's captions have.
    registerTahomaFaces();
    std::optional<RunDrawing> drawing;
    if (!seat(drawing, report))
        return report;
    report.clinks = drawing->clinks();
    if (auto why = openOutputs(*drawing))
        return failed(std::move(*why));

    std::optional<std::string> failure = draw(*drawing);
    report.licznik = drawing->licznik();
    if (stop_.load() == StopKind::discard) {
        closeOutputs(); // what was written goes with its outputs
        report.kind = Report::Kind::cancelled;
        return report;
    }
    bool finished = false;
    if (!failure)
        failure = finishOutputs(finished);
    closeOutputs();
    if (failure)
        return failed(std::move(*failure));
    if (!finished)
        report.kind = Report::Kind::cancelled;
    else
        report.kind = stopping() ? Report::Kind::stopped : Report::Kind::done;
    return report;
}

// Before any work: an extension the command line accepts may still lack its
// muxer or encoder in the libraries installed here.
std::optional<std::string> ExportRun::checkVideoFormat() const
{
    if (!options_.videoFile)
        return std::nullopt;
    const VideoFormat* format = videoFormatFor(*options_.videoFile);
    if (!format)
        return withArguments(translated("Video", "Nie zapisano filmu %1: nieznany rodzaj pliku."),
                             {*options_.videoFile});
    return VideoEncoder::unavailable(*format);
}

// A count that is refused or a seating that jams is told as the window tells
// it, and nothing is written.
bool ExportRun::seat(std::optional<RunDrawing>& drawing, Report& report) const
{
    report.kind = Report::Kind::failed;
    try {
        drawing.emplace(options_.guests, *options_.seed);
        report.kind = Report::Kind::done;
        return true;
    } catch (const SeatingJam& e) {
        report.jam = Report::Jam{e.seated, e.count};
        report.failure = withFullStop(e.what());
    } catch (const std::bad_alloc&) {
        report.failure = "Out of memory.";
    } catch (const std::exception& e) {
        report.failure = withFullStop(e.what());
    }
    return false;
}

std::optional<std::string> ExportRun::openOutputs(const RunDrawing& drawing)
{
    std::vector<std::unique_ptr<ExportOutput>> outputs;
    try {
        if (options_.framesFolder)
            outputs.push_back(std::make_unique<FrameFilesOutput>(*options_.framesFolder, drawing));
        if (options_.videoFile)
            outputs.push_back(std::make_unique<VideoOutput>(*options_.videoFile, *videoFormatFor(*options_.videoFile),
                                                            drawing, options_, stopFlag_));
    } catch (const std::bad_alloc&) {
        return translated("Export", "Brak pamięci.");
    } catch (const std::exception& e) {
        return e.what();
    }
    std::lock_guard lock(outputsMutex_);
    outputs_ = std::move(outputs);
    return std::nullopt;
}

// The seated guests, then every tick's picture, until the final caption, a
// stop or an output that failed: its sentence. A stop ends the run after
// the picture being drawn, which every output still takes.
std::optional<std::string> ExportRun::draw(RunDrawing& drawing)
{
    if (auto why = give(RunFrame{drawing.picture(), drawing.licznik(), true, false}))
        return why;
    for (bool final = false; !final && !stopping();) {
        final = drawing.drawTick();
        if (auto why = give(RunFrame{drawing.picture(), drawing.licznik(), false, final}))
            return why;
    }
    return std::nullopt;
}

// To each output in turn; those after one that failed are not given it.
// outputs_ changes only on this thread, so reading it needs no lock.
std::optional<std::string> ExportRun::give(const RunFrame& frame)
{
    for (const auto& output : outputs_) {
        if (auto why = failureOf(*output, [&] { output->take(frame); }))
            return why;
    }
    return std::nullopt;
}

// A cancel that comes while the outputs are being completed leaves the
// rest incomplete, and so not on disk; `finished` tells whether all were.
std::optional<std::string> ExportRun::finishOutputs(bool& finished)
{
    finished = false;
    for (const auto& output : outputs_) {
        if (stop_.load() == StopKind::discard)
            return std::nullopt;
        if (auto why = failureOf(*output, [&] { output->finish(); }))
            return why;
    }
    finished = true;
    return std::nullopt;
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
