#include "StopSignals.h"

#include <cerrno>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace stukniecia {

namespace {

sigset_t stopSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, StopSignals::cancelSignal);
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
