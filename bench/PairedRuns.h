#pragma once

// Two sides of a comparison run in turns, each pair the other one first, so
// that what the shared machine does meanwhile falls on both alike.

#include "bench/PairedRatios.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <vector>

namespace bench {

// Seconds the call took, or nothing when it says its work did not happen.
std::optional<double> timed(const std::function<bool()>& work);

// The seconds each side took over all its runs.
struct PairedSeconds {
    double measured = 0;
    double reference = 0;
};

// Runs the two sides `pairs` times and reports one ratio per pair (see
// reportRatios): the reference's time over the measured side's, i.e. the
// measured side's frames per second over the reference's. Each side returns
// its seconds, or nothing when its work did not happen; then the benchmark
// fails and nothing is returned.
template <class Measured, class Reference>
std::optional<PairedSeconds> timePairs(benchmark::State& state, int pairs, Measured& measured, Reference& reference)
{
    PairedSeconds seconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (int pair = 0; pair < pairs; ++pair) {
            const bool measuredFirst = pair % 2 == 0;
            const auto first = measuredFirst ? measured() : reference();
            const auto second = measuredFirst ? reference() : measured();
            if (!first || !second) {
                state.SkipWithError("a side did not do its work; see above");
                break;
            }
            const double measuredTime = measuredFirst ? *first : *second;
            const double referenceTime = measuredFirst ? *second : *first;
            seconds.measured += measuredTime;
            seconds.reference += referenceTime;
            ratios.push_back(referenceTime / measuredTime);
        }
        if (state.error_occurred())
            break;
        state.SetIterationTime(seconds.measured + seconds.reference);
    }
    if (state.error_occurred())
        return std::nullopt;
    reportRatios(state, ratios);
    return seconds;
}

} // namespace bench
