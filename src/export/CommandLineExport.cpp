#include "export/Export.h"

#include "export/ExitStatus.h"
#include "export/ExportMessage.h"
#include "export/ExportRun.h"
#include "export/ExportSignals.h"
#include "export/ProgressLine.h"
#include "export/ProgressStream.h"
#include "export/StopSignals.h"
#include "failure/Failure.h"
#include "frames/AtomicFile.h"
#include "language/Translation.h"
#include "model/ModelErrors.h"
#include "model/Random.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <cstdio>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace stukniecia {

namespace {

constexpr int progressEveryMs = 200;

class Teller {
public:
    explicit Teller(bool progressShown) : progress_(stderr, progressShown) {}

    void tell(const std::string& message)
    {
        progress_.clear();
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    }

    ProgressLine& progress() { return progress_; }

private:
    ProgressLine progress_;
};

// A descriptor that becomes readable once the run's thread is done.
class EndSignal {
public:
    EndSignal() : fd_(::eventfd(0, EFD_CLOEXEC)) {}
    ~EndSignal()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    EndSignal(const EndSignal&) = delete;
    EndSignal& operator=(const EndSignal&) = delete;

    int fd() const { return fd_; }
    // Without waiting: has the run's thread said it is done?
    bool raised() const
    {
        pollfd watched{fd_, POLLIN, 0};
        return ::poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN);
    }
    void raise() const
    {
        const std::uint64_t one = 1;
        if (fd_ >= 0)
            [[maybe_unused]] const auto ignored = ::write(fd_, &one, sizeof one);
    }

private:
    int fd_;
};

// A second signal while the first one's stop is being completed: leave now.
// Unnamed temporary files go with the process; named ones are removed, and
// no file is being put in place meanwhile (AtomicFile.h). The run's thread
// is not waited for: it goes with the process.
[[noreturn]] void leaveNow(Teller& teller, std::thread& worker, int signal)
{
    worker.detach();
    teller.progress().clear();
    removeTemporaryFilesForExit();
    const std::string message =
        withArguments(translated("CommandLineExport", "%1: przerwano natychmiast; na dysku zostały tylko całe "
                                                      "pliki.\n"),
                      {program_invocation_short_name});
    [[maybe_unused]] const auto ignored = ::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(exitStatusFor(signal));
}

// The run's own end as the user is told it; the exit status. `why` says
// what stopped it where that was no signal.
int tellReport(Teller& teller, const ExportRun::Report& report, int stopSignal, const std::string& why)
{
    if (report.ending == ExportRun::Ending::done)
        return exitSuccess;
    const std::string count = std::to_string(report.licznik);
    const std::string clinks = std::to_string(report.clinks);
    if (report.ending == ExportRun::Ending::cancelled)
        teller.tell(withArguments(translated("CommandLineExport", "anulowano po %1 z %2 stuknięć; filmu nie zapisano."),
                                  {count, clinks}));
    else if (!why.empty())
        teller.tell(withArguments(
            translated("CommandLineExport", "%1: przerwano po %2 z %3 stuknięć; to, co zapisano, jest całe."),
            {why, count, clinks}));
    else
        teller.tell(withArguments(
            translated("CommandLineExport", "przerwano po %1 z %2 stuknięć; to, co zapisano, jest całe."),
            {count, clinks}));
    return exitStatusFor(stopSignal);
}

// A run that failed, as the user is told it.
std::string failureText(const std::exception_ptr& failure, bool seedGiven)
{
    try {
        std::rethrow_exception(failure);
    } catch (const SeatingJam& e) {
        // Trying again, as the window suggests, gives the same jam with the same seed.
        if (seedGiven)
            return SeatingJam::message(e.seated, e.count, SeatingJam::Retry::anotherSeed);
        return e.what();
    } catch (const std::bad_alloc&) {
        return translated("Export", "Brak pamięci.");
    } catch (const std::exception& e) {
        return withFullStop(e.what());
    }
}

} // namespace

int exportRun(const ExportOptions& given)
{
    Teller teller(!given.quiet && ::isatty(STDERR_FILENO));
    if (given.progressFd) {
        if (const auto refused = refusedProgressFd(*given.progressFd)) {
            teller.tell(*refused);
            return exitUsage;
        }
    }
    ExportOptions options = given;
    // Without --seed the run cannot be made again unless the user learns the
    // seed, so it is told even on success.
    if (!options.seed) {
        options.seed = clockSeed();
        teller.tell(withArguments(translated("CommandLineExport", "ziarno %1 (ten sam przebieg da --seed %1)"),
                                  {std::to_string(*options.seed)}));
    }
    // Before any thread, so that every thread of the run has them blocked.
    StopSignals signals;
    ProgressStream stream(options.progressFd);
    ExportRun run(options);
    ExportRun::Report report;
    std::exception_ptr failure;
    EndSignal ended;
    std::thread worker([&] {
        try {
            report = run.work();
        } catch (...) {
            failure = std::current_exception();
        }
        ended.raise();
    });
    int stopSignal = 0;
    for (bool going = true; going;) {
        pollfd watched[2] = {{signals.fd(), POLLIN, 0}, {ended.fd(), POLLIN, 0}};
        if (::poll(watched, 2, progressEveryMs) < 0 && errno != EINTR)
            break;
        going = !(watched[1].revents & POLLIN);
        while (const auto signal = signals.take()) {
            if (*signal == cancelSignal) {
                stopSignal = *signal;
                run.cancel();
            } else if (stopSignal == 0 || stopSignal == SIGPIPE) {
                // A reader gone stopped the run; this is the user's first stop.
                stopSignal = stopSignal == 0 ? *signal : stopSignal;
                run.stop();
            } else if (!ended.raised()) {
                // A second signal that comes once the stop is complete has
                // nothing left to cut short.
                leaveNow(teller, worker, *signal);
            }
        }
        const ExportProgress progress = run.progress();
        if (progress.total > 0)
            teller.progress().update(progress.done, progress.total);
        // A reader gone stops the run as a stop signal does: what it was
        // told so far stays complete on disk.
        if (!stream.progress(progress) && stopSignal == 0) {
            stopSignal = SIGPIPE;
            run.stop();
        }
    }
    worker.join();
    teller.progress().clear();
    if (failure) {
        const std::string text = failureText(failure, given.seed.has_value());
        teller.tell(text);
        stream.end(run.progress(), ExportMessage::failure(text));
        return exitFailure;
    }
    stream.end(run.progress(), report.ending == ExportRun::Ending::stopped
                                   ? std::optional(ExportMessage::kept(report.kept))
                                   : std::nullopt);
    return tellReport(teller, report, stopSignal == 0 ? SIGINT : stopSignal,
                      stopSignal == SIGPIPE ? stream.failure() : std::string());
}

} // namespace stukniecia
