#include "Export.h"

#include "AtomicFile.h"
#include "ExitStatus.h"
#include "ExportRun.h"
#include "ModelErrors.h"
#include "ProgressLine.h"
#include "Random.h"
#include "StopSignals.h"
#include "Translation.h"

#include <cerrno>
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
    ::_exit(StopSignals::exitStatus(signal));
}

// The report as the user is told it; the exit status.
int tellReport(Teller& teller, const ExportRun::Report& report, bool seedGiven, int stopSignal)
{
    switch (report.kind) {
    case ExportRun::Report::Kind::done:
        return exitSuccess;
    case ExportRun::Report::Kind::failed:
        // Trying again, as the window suggests, gives the same jam with the same seed.
        if (report.jam && seedGiven)
            teller.tell(SeatingJam::message(report.jam->seated, report.jam->count, SeatingJam::Retry::anotherSeed));
        else
            teller.tell(report.failure);
        return exitFailure;
    case ExportRun::Report::Kind::stopped:
    case ExportRun::Report::Kind::cancelled:
        break;
    }
    teller.tell(withArguments(
        translated("CommandLineExport", "przerwano po %1 z %2 stuknięć; to, co zapisano, jest całe."),
        {std::to_string(report.licznik), std::to_string(report.clinks)}));
    return StopSignals::exitStatus(stopSignal);
}

} // namespace

int exportRun(const ExportOptions& given)
{
    Teller teller(!given.quiet && ::isatty(STDERR_FILENO));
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
    ExportRun run(options);
    ExportRun::Report report;
    EndSignal ended;
    std::thread worker([&] {
        report = run.work();
        ended.raise();
    });
    int stopSignal = 0;
    for (bool going = true; going;) {
        pollfd watched[2] = {{signals.fd(), POLLIN, 0}, {ended.fd(), POLLIN, 0}};
        if (::poll(watched, 2, progressEveryMs) < 0 && errno != EINTR)
            break;
        going = !(watched[1].revents & POLLIN);
        while (const auto signal = signals.take()) {
            if (stopSignal == 0) {
                stopSignal = *signal;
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
    }
    worker.join();
    teller.progress().clear();
    return tellReport(teller, report, given.seed.has_value(), stopSignal == 0 ? SIGINT : stopSignal);
}

} // namespace stukniecia
