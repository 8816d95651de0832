/*
 * Sorts a copy of the ratios and reads interpolated quantiles from it as counters.
 */
#include "bench/PairedRatios.h"

#include <algorithm>

namespace bench {

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    // A fractional index: four values and q = 0.25 give 0.75, so the result lies three quarters of
    // the way from the first value to the second.
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

void reportRatios(benchmark::State& state, const std::vector<double>& ratios, const std::string& name)
{
    state.counters[name + "_median"] = quantile(ratios, 0.5);
    state.counters[name + "_q1"] = quantile(ratios, 0.25);
    state.counters[name + "_q3"] = quantile(ratios, 0.75);
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

} // namespace bench
