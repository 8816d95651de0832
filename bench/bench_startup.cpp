// Time from process start to the first painted window: the program's window
// (bench_startup_form, the program's own start-up preparation included)
// against a bare Qt window of the same size (bench_startup_bare). The two are
// spawned in pairs, taking turns at going first, so that both see the same
// machine state; each pair gives one ratio form / bare. Reported: the median
// of those ratios with its quartiles, and each side's median for scale.
// Runs on xcb in a virtual X server of the benchmark's own, and offscreen.
#include "ChildProcess.h"
#include "XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int pairsPerRun = 31;

// Nanoseconds from spawning the probe to its first paint, or nothing on failure.
std::optional<std::int64_t> timeToFirstPaint(const std::string& probe, const bench::EnvironmentChanges& environment)
{
    const auto output = bench::runChild(probe, {}, environment);
    if (!output || output->text.empty())
        return std::nullopt;
    return std::stoll(output->text) - output->spawnedNs;
}

// The value below which `fraction` of the values lie (nearest rank).
double quantile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[rank];
}

void runStartup(benchmark::State& state, const bench::EnvironmentChanges& environment)
{
    const std::string bare = bench::siblingProgram("bench_startup_bare");
    const std::string form = bench::siblingProgram("bench_startup_form");
    std::vector<double> bareMs, formMs, ratios;
    for (auto _ : state) {
        for (int i = 0; i < pairsPerRun; ++i) {
            std::optional<std::int64_t> b, f;
            if (i % 2 == 0) {
                b = timeToFirstPaint(bare, environment);
                f = timeToFirstPaint(form, environment);
            } else {
                f = timeToFirstPaint(form, environment);
                b = timeToFirstPaint(bare, environment);
            }
            if (!b || !f) {
                state.SkipWithError("a probe failed to start or to paint");
                return;
            }
            bareMs.push_back(double(*b) / 1e6);
            formMs.push_back(double(*f) / 1e6);
            ratios.push_back(double(*f) / double(*b));
        }
    }
    state.counters["bare_median_ms"] = quantile(bareMs, 0.5);
    state.counters["form_median_ms"] = quantile(formMs, 0.5);
    state.counters["ratio_median"] = quantile(ratios, 0.5);
    state.counters["ratio_q1"] = quantile(ratios, 0.25);
    state.counters["ratio_q3"] = quantile(ratios, 0.75);
    state.counters["pairs"] = double(ratios.size());
}

bench::XvfbDisplay& xvfb()
{
    static bench::XvfbDisplay display;
    return display;
}

void BM_StartupToFirstPaint_xcb(benchmark::State& state)
{
    if (xvfb().name().empty()) {
        state.SkipWithError("no X server could be started (is Xvfb installed?)");
        return;
    }
    runStartup(state, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", xvfb().name()}});
}

void BM_StartupToFirstPaint_offscreen(benchmark::State& state)
{
    runStartup(state, {{"QT_QPA_PLATFORM", "offscreen"}});
}

BENCHMARK(BM_StartupToFirstPaint_xcb)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstPaint_offscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
