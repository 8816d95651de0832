// Time from process start to the first painted window: the program's window
// (bench_startup_form, the program's own start-up preparation included)
// against a bare Qt window of the same size (bench_startup_bare), and the
// program's window without the preparation (bench_startup_form --unprepared).
// The three are spawned in rounds, each taking its turn at going first, so
// that all see the same machine state; each round gives one ratio form / bare,
// one unprepared / bare and one (form - unprepared) / bare, what the
// preparation adds to the ratio. Reported: the median of each with its
// quartiles, and each side's median time for scale. Runs on xcb in a virtual
// X server of the benchmark's own, and offscreen.
#include "bench/ChildProcess.h"
#include "bench/XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int roundsPerRun = 31;

// Nanoseconds from spawning the probe to its first paint, or nothing on failure.
std::optional<std::int64_t> timeToFirstPaint(const std::string& probe, const std::vector<std::string>& arguments,
                                             const bench::EnvironmentChanges& environment)
{
    const auto output = bench::runChild(probe, arguments, environment);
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

struct Quartiles {
    double q1, median, q3;
};

Quartiles quartiles(const std::vector<double>& values)
{
    return {quantile(values, 0.25), quantile(values, 0.5), quantile(values, 0.75)};
}

void report(benchmark::State& state, const std::string& name, const std::vector<double>& values)
{
    const Quartiles q = quartiles(values);
    state.counters[name + "_q1"] = q.q1;
    state.counters[name + "_median"] = q.median;
    state.counters[name + "_q3"] = q.q3;
}

void runStartup(benchmark::State& state, const bench::EnvironmentChanges& environment)
{
    const std::string bare = bench::siblingProgram("bench_startup_bare");
    const std::string form = bench::siblingProgram("bench_startup_form");
    struct Probe {
        const std::string& program;
        std::vector<std::string> arguments;
    };
    const Probe probes[] = {{bare, {}}, {form, {}}, {form, {"--unprepared"}}};
    std::vector<double> bareMs, formMs, unpreparedMs, ratios, unpreparedRatios, growths;
    for (auto _ : state) {
        for (int round = 0; round < roundsPerRun; ++round) {
            std::int64_t ns[3] = {};
            for (int i = 0; i < 3; ++i) {
                const int which = (round + i) % 3;
                const auto t = timeToFirstPaint(probes[which].program, probes[which].arguments, environment);
                if (!t) {
                    state.SkipWithError("a probe failed to start or to paint");
                    return;
                }
                ns[which] = *t;
            }
            bareMs.push_back(double(ns[0]) / 1e6);
            formMs.push_back(double(ns[1]) / 1e6);
            unpreparedMs.push_back(double(ns[2]) / 1e6);
            ratios.push_back(double(ns[1]) / double(ns[0]));
            unpreparedRatios.push_back(double(ns[2]) / double(ns[0]));
            growths.push_back(double(ns[1] - ns[2]) / double(ns[0]));
        }
    }
    state.counters["bare_median_ms"] = quantile(bareMs, 0.5);
    state.counters["form_median_ms"] = quantile(formMs, 0.5);
    state.counters["unprepared_median_ms"] = quantile(unpreparedMs, 0.5);
    report(state, "ratio", ratios);
    report(state, "unprepared_ratio", unpreparedRatios);
    report(state, "preparation_adds", growths);
    state.counters["rounds"] = double(ratios.size());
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
