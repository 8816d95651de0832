#pragma once

#include <atomic>

#include <signal.h>

namespace stukniecia {

// While it lives, SIGINT and SIGTERM ask the export to stop instead of
// ending the process at once, so that the video gets its ending and plays.
// Only the first one is caught: a second Ctrl-C ends the program as usual.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    const std::atomic<bool>& flag() const;
    bool raised() const { return flag().load(); }

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

} // namespace stukniecia
