#pragma once

#include <optional>

#include <signal.h>

namespace stukniecia {

// While it lives, SIGINT, SIGTERM and the cancel signal do not end the
// process: they are blocked in the thread that makes it and in every thread
// started from it afterwards, and wait for take() on a descriptor that
// poll() can watch. So the export decides what a stop means (finish what
// was encoded; a second one: leave at once; a cancel: keep nothing
// unfinished), on a thread of its choosing, with no code running in a
// signal handler. A SIGINT or SIGTERM that the process was started with
// ignored stays ignored.
class StopSignals {
public:
    StopSignals();
    // Drops the signals not taken and gives the thread its mask back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Readable while a signal waits to be taken; -1 when none could be made,
    // and the signals then keep their usual effect.
    int fd() const { return fd_; }

    // The number of the next signal that arrived, without waiting.
    std::optional<int> take();

private:
    sigset_t previous_ {};
    int fd_ = -1;
};

} // namespace stukniecia
