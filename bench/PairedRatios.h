#pragma once

// What the paired benchmarks report: each pair of runs, the two sides taking
// turns on the same machine, gives one ratio; the counters are the median of
// those ratios and their quartiles.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// The q-quantile of the values, interpolated between the two nearest ranks.
double quantile(std::vector<double> values, double q);

// Counters <name>_median, <name>_q1, <name>_q3 and pairs.
void reportRatios(benchmark::State& state, const std::vector<double>& ratios, const std::string& name = "ratio");

} // namespace bench
