#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace stukniecia {

// One line on a terminal, redrawn in place: frames done of the total, frames
// per second, and the time left. Drawn only when it is shown at all (stderr
// a terminal, no --quiet), and at most a few times a second.
class ProgressLine {
public:
    ProgressLine(std::FILE* stream, bool shown);

    void update(std::int64_t done, std::int64_t total);

    // Erases the line, before a message or at the end.
    void clear();

private:
    using Clock = std::chrono::steady_clock;

    std::FILE* stream_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
};

} // namespace stukniecia
