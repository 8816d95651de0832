/*
 * Times one call on the steady clock, which clock adjustments do not move, and drops the time if
 * the call returns false.
 */
#include "bench/PairedRuns.h"

#include <chrono>

namespace bench {

std::optional<double> timed(const std::function<bool()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    const bool done = work();
    const auto took = std::chrono::steady_clock::now() - begin;
    if (!done)
        return std::nullopt;
    return std::chrono::duration<double>(took).count();
}

} // namespace bench
