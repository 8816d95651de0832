#include "Exporter.h"

#include "Export.h"
#include "ExitStatus.h"
#include "ExportError.h"
#include "FrameFilesOutput.h"
#include "Random.h"
#include "TahomaFaces.h"
#include "VideoEncoder.h"
#include "VideoFormat.h"
#include "VideoOutput.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <new>

#include <unistd.h>

namespace stukniecia {

namespace {

// The errors of a start end in a full stop as the window's error box shows them.
std::string sentence(std::string text)
{
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

// What an output that failed to open or to finish says.
std::string outputFailure(const std::exception& e)
{
    return dynamic_cast<const std::bad_alloc*>(&e) ? "Brak pamięci." : e.what();
}

} // namespace

int exportRun(const ExportOptions& options)
{
    return Exporter(options).run();
}

Exporter::Exporter(const ExportOptions& options)
    : options_(options), progress_(stderr, !options.quiet && ::isatty(STDERR_FILENO))
{
}

int Exporter::run()
{
    if (!checkVideoFormat())
        return exitFailure;
    // The captions in the face the window's captions have.
    registerTahomaFaces();
    std::optional<RunDrawing> drawing = seat(chooseSeed());
    if (!drawing || !openOutputs(*drawing))
        return exitFailure;

    std::optional<std::string> failure;
    {
        std::vector<std::unique_ptr<OutputThread>> threads;
        for (const auto& output : outputs_)
            threads.push_back(std::make_unique<OutputThread>(*output));
        draw(*drawing, threads);
        failure = wait(threads);
    }
    if (!failure)
        failure = finishOutputs();
    progress_.clear();
    if (failure) {
        outputs_.clear(); // a video not finished goes with its encoder
        tell(*failure);
        return exitFailure;
    }
    if (!stop_.raised())
        return exitSuccess;
    tell("przerwano po " + std::to_string(drawing->licznik()) + " z " + std::to_string(drawing->clinks()) +
         " stuknięć; to, co zapisano, jest całe.");
    return exitInterrupted;
}

// Before any work: an extension the command line accepts may still lack its
// muxer or encoder in the libraries installed here.
bool Exporter::checkVideoFormat()
{
    if (!options_.videoFile)
        return true;
    const VideoFormat* format = videoFormatFor(*options_.videoFile);
    if (!format) {
        tell("Nie zapisano filmu " + *options_.videoFile + ": nieznany rodzaj pliku.");
        return false;
    }
    if (const auto why = VideoEncoder::unavailable(*format)) {
        tell(*why);
        return false;
    }
    return true;
}

// Without --seed the run cannot be made again unless the user learns the
// seed, so it is told even on success.
std::uint64_t Exporter::chooseSeed()
{
    if (options_.seed)
        return *options_.seed;
    const std::uint64_t seed = clockSeed();
    tell("ziarno " + std::to_string(seed) + " (ten sam przebieg da --seed " + std::to_string(seed) + ")");
    return seed;
}

// A count that is refused or a seating that jams is told as the window tells
// it, and nothing is written.
std::optional<RunDrawing> Exporter::seat(std::uint64_t seed)
{
    try {
        return std::optional<RunDrawing>(std::in_place, options_.guests, seed);
    } catch (const std::bad_alloc&) {
        tell("Out of memory.");
    } catch (const std::exception& e) {
        tell(sentence(e.what()));
    }
    return std::nullopt;
}

bool Exporter::openOutputs(const RunDrawing& drawing)
{
    try {
        if (options_.framesFolder)
            outputs_.push_back(
                std::make_unique<FrameFilesOutput>(*options_.framesFolder, drawing.guests(), drawing.clinks()));
        if (options_.videoFile)
            outputs_.push_back(std::make_unique<VideoOutput>(*options_.videoFile, *videoFormatFor(*options_.videoFile),
                                                             drawing.width(), drawing.height(), options_,
                                                             drawing.clinks(), stop_.flag()));
        return true;
    } catch (const std::exception& e) {
        tell(outputFailure(e));
    }
    outputs_.clear();
    return false;
}

// Every tick's picture to every output, until the final caption, a stop
// signal or an output that failed.
void Exporter::draw(RunDrawing& drawing, std::vector<std::unique_ptr<OutputThread>>& threads)
{
    bool going = true;
    while (going && !stop_.raised()) {
        const bool final = drawing.drawTick();
        const RunFrame frame{drawing.picture(), drawing.licznik(), final};
        for (const auto& thread : threads)
            going = thread->push(frame) && going;
        going = going && !final;
        showProgress();
    }
    for (const auto& thread : threads)
        thread->close();
}

// Until every output has taken what was queued for it; the first failure.
std::optional<std::string> Exporter::wait(std::vector<std::unique_ptr<OutputThread>>& threads)
{
    std::optional<std::string> failure;
    for (const auto& thread : threads) {
        while (!thread->waitFor(std::chrono::milliseconds(100)))
            showProgress();
        if (!failure && thread->failure())
            failure = thread->failure();
    }
    return failure;
}

std::optional<std::string> Exporter::finishOutputs()
{
    try {
        for (const auto& output : outputs_)
            output->finish();
        return std::nullopt;
    } catch (const std::exception& e) {
        return outputFailure(e);
    }
}

// The output furthest behind.
void Exporter::showProgress()
{
    const ExportOutput* behind = nullptr;
    for (const auto& output : outputs_) {
        if (!behind || output->done() * behind->total() < behind->done() * output->total())
            behind = output.get();
    }
    if (behind)
        progress_.update(behind->done(), behind->total());
}

void Exporter::tell(const std::string& message)
{
    progress_.clear();
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

} // namespace stukniecia
