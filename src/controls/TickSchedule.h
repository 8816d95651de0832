#pragma once

#include <cstdint>

namespace stukniecia {

// Keeps a repeating timer's ticks on its schedule in the long run.
//
// Qt's precise timer re-arms from the moment it fires, and every wake-up is a
// little late (the event loop rounds its waits up to whole milliseconds), so
// at 1 ms it ticks only every 1.38 ms (1.34–1.49 over five runs of
// `bench_window_bare 100`, its wall seconds over its ticks, offscreen, on a
// shared machine at load 24). The schedule counts the ticks due
// since the countdown began: once the timer has fallen a whole interval
// behind, one extra tick makes up for it. A longer delay (a handler slower
// than the interval) is dropped, not queued.
class TickSchedule {
public:
    void restart(std::int64_t nowNs, std::int64_t intervalNs);

    // How many ticks to deliver at a timeout at `nowNs`: 1, or 2 when one
    // more is owed. The time is on the clock the restart was given, which
    // never runs back.
    int ticksAt(std::int64_t nowNs);

private:
    std::int64_t startNs_ = 0;
    std::int64_t intervalNs_ = 1;
    std::int64_t delivered_ = 0;
};

} // namespace stukniecia
