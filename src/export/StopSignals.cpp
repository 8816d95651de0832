#include "export/StopSignals.h"

#include "export/ExportSignals.h"

#include <cerrno>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// As the process got it from whoever started it: nothing of ours has set
// a disposition for the stop signals before this.
bool ignored(int signal)
{
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_IGN;
}

// The kernel queues a blocked signal even when it is ignored, and signalfd
// would then hand it over: a stop signal the process was started with
// ignored (a background job of a script, `trap '' INT`) is left out,
// so that it stays ignored. The cancel signal is the window's own word to
// its export and is always taken.
sigset_t stopSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int stop : {SIGINT, SIGTERM}) {
        if (!ignored(stop))
            sigaddset(&set, stop);
    }
    sigaddset(&set, cancelSignal);
    return set;
}

} // namespace

StopSignals::StopSignals()
{
    const sigset_t set = stopSet();
    fd_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ >= 0)
        ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

StopSignals::~StopSignals()
{
    if (fd_ < 0)
        return;
    while (take()) {
    }
    ::close(fd_);
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

std::optional<int> StopSignals::take()
{
    if (fd_ < 0)
        return std::nullopt;
    signalfd_siginfo info {};
    ssize_t n;
    do
        n = ::read(fd_, &info, sizeof info);
    while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(sizeof info))
        return std::nullopt;
    return static_cast<int>(info.ssi_signo);
}

} // namespace stukniecia
