#include "StopSignals.h"

namespace stukniecia {

namespace {

std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void requestStop(int)
{
    stopRequested.store(true);
}

} // namespace

StopSignals::StopSignals()
{
    stopRequested.store(false);
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, &previousInt_);
    ::sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals()
{
    ::sigaction(SIGINT, &previousInt_, nullptr);
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
}

const std::atomic<bool>& StopSignals::flag() const
{
    return stopRequested;
}

} // namespace stukniecia
