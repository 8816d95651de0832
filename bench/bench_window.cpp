// The real window running a whole simulation at the fastest pace (1 ms,
// slider at 999), on Qt's offscreen platform and on xcb in a virtual X
// server of the benchmark's own. Each run is a fresh process, so start-up
// and the X connection stay out of the figures; what is timed is one whole
// run from the start button to the end outcome. Every run is seated from
// the same seed, so all draw the same lines.
//
// Alone (Window100GuestsAt1Ms_*): ticks per second and their ratio to the
// 1000 asked for, the process's CPU time per tick in µs (all its threads;
// the X server's own work is not in it), image repaints per second with the
// rectangles and thousands of pixels each covered (the whole picture is
// 1310), and peak memory.
//
// Paired, on xcb, the sides taking turns round by round (medians of the
// rounds' ratios with their quartiles):
// - AgainstPlainPrograms: CPU per tick against bench_window_qpainter (the
//   same run drawn with QPainter, repainted at the screen's rate) and
//   against bench_window_bare (only a 1 ms timer in an empty window: the
//   floor).
// - PeakMemory150Guests: peak resident memory of a 150-guest run against
//   the QPainter program's.
// - ScaledAgainstOneToOne: the picture shown at 0.94 (a 1920 × 1080
//   screen's fit), picked pixel by pixel and smoothed (--smooth), against
//   the same run shown at 1:1, and smoothed against picked.
#include "bench/ChildProcess.h"
#include "bench/PairedRatios.h"
#include "bench/XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int guests = 100;
constexpr double askedTicksPerSecond = 1000;

int clinksOf(int n) { return n * (n - 1) / 2; }

struct RunFigures {
    int ticks = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    int paints = 0;
    int clinks = 0;
    long long rects = 0;
    long long pixels = 0;
    double peakMiB = 0;

    double cpuPerTick() const { return cpuSeconds / ticks; }
    double ticksPerSecond() const { return ticks / seconds; }
};

std::optional<RunFigures> parse(const std::string& text)
{
    std::istringstream in(text);
    RunFigures f;
    if (!(in >> f.ticks >> f.seconds >> f.cpuSeconds >> f.paints >> f.clinks >> f.rects >> f.pixels))
        return std::nullopt;
    return f;
}

bench::XvfbDisplay& xvfb()
{
    static bench::XvfbDisplay display;
    return display;
}

const bench::EnvironmentChanges& xcb()
{
    static const bench::EnvironmentChanges environment{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", xvfb().name()}};
    return environment;
}

// A probe program's whole run; nothing when it failed or stopped short of
// the run's end.
std::optional<RunFigures> run(const char* program, const std::vector<std::string>& arguments, int runGuests,
                              const bench::EnvironmentChanges& environment)
{
    const auto output = bench::runChild(bench::siblingProgram(program), arguments, environment);
    auto figures = output ? parse(output->text) : std::nullopt;
    if (!figures || figures->clinks != clinksOf(runGuests))
        return std::nullopt;
    figures->peakMiB = double(output->peakResidentKiB) / 1024;
    return figures;
}

void reportAlone(benchmark::State& state, const RunFigures& f)
{
    state.counters["ticks_per_s"] = f.ticksPerSecond();
    state.counters["ratio_to_asked"] = f.ticksPerSecond() / askedTicksPerSecond;
    state.counters["cpu_us_per_tick"] = f.cpuPerTick() * 1e6;
    state.counters["image_paints_per_s"] = f.paints / f.seconds;
    state.counters["rects_per_paint"] = double(f.rects) / f.paints;
    state.counters["kpixels_per_paint"] = double(f.pixels) / f.paints / 1000;
    state.counters["peak_rss_MiB"] = f.peakMiB;
}

void runWindow(benchmark::State& state, const bench::EnvironmentChanges& environment)
{
    RunFigures last;
    for (auto _ : state) {
        const auto figures = run("bench_window_run", {std::to_string(guests)}, guests, environment);
        if (!figures) {
            state.SkipWithError("the window run failed or did not reach its end");
            return;
        }
        state.SetIterationTime(figures->seconds);
        last = *figures;
    }
    reportAlone(state, last);
}

bool haveXvfb(benchmark::State& state)
{
    if (!xvfb().name().empty())
        return true;
    state.SkipWithError("no X server could be started (is Xvfb installed?)");
    return false;
}

void BM_Window100GuestsAt1Ms_offscreen(benchmark::State& state)
{
    runWindow(state, {{"QT_QPA_PLATFORM", "offscreen"}});
}

void BM_Window100GuestsAt1Ms_xcb(benchmark::State& state)
{
    if (haveXvfb(state))
        runWindow(state, xcb());
}

// One side of a paired comparison: a program and its arguments.
struct Side {
    const char* program;
    std::vector<std::string> arguments;
    int guests;
};

// Rounds in which every side runs once, each round starting with the next
// side, so that none always runs first. Empty when a run failed.
std::vector<std::vector<RunFigures>> rounds(benchmark::State& state, const std::vector<Side>& sides)
{
    std::vector<std::vector<RunFigures>> results;
    for (auto _ : state) {
        std::vector<RunFigures> round(sides.size());
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const std::size_t s = (i + results.size()) % sides.size();
            const auto figures = run(sides[s].program, sides[s].arguments, sides[s].guests, xcb());
            if (!figures) {
                state.SkipWithError((std::string(sides[s].program) + " failed or did not reach its end").c_str());
                return {};
            }
            round[s] = *figures;
        }
        results.push_back(std::move(round));
    }
    return results;
}

std::vector<double> each(const std::vector<std::vector<RunFigures>>& results,
                         const std::function<double(const std::vector<RunFigures>&)>& figure)
{
    std::vector<double> values;
    for (const auto& round : results)
        values.push_back(figure(round));
    return values;
}

void BM_AgainstPlainPrograms_xcb(benchmark::State& state)
{
    if (!haveXvfb(state))
        return;
    const std::string n = std::to_string(guests);
    const auto results = rounds(state, {{"bench_window_run", {n}, guests},
                                        {"bench_window_qpainter", {n}, guests},
                                        {"bench_window_bare", {n}, guests}});
    if (results.empty())
        return;
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].cpuPerTick() / r[1].cpuPerTick(); }),
                        "cpu_vs_qpainter");
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].cpuPerTick() / r[2].cpuPerTick(); }),
                        "cpu_vs_bare");
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].ticksPerSecond() / askedTicksPerSecond; }),
                        "ticks_to_asked");
    const char* names[] = {"window", "qpainter", "bare"};
    for (std::size_t s = 0; s < 3; ++s) {
        state.counters[std::string(names[s]) + "_cpu_us_per_tick"] =
            bench::quantile(each(results, [s](auto& r) { return r[s].cpuPerTick() * 1e6; }), 0.5);
        state.counters[std::string(names[s]) + "_peak_MiB"] =
            bench::quantile(each(results, [s](auto& r) { return r[s].peakMiB; }), 0.5);
    }
    state.counters["window_rects_per_paint"] =
        bench::quantile(each(results, [](auto& r) { return double(r[0].rects) / r[0].paints; }), 0.5);
    state.counters["window_kpixels_per_paint"] =
        bench::quantile(each(results, [](auto& r) { return double(r[0].pixels) / r[0].paints / 1000; }), 0.5);
}

void BM_PeakMemory150Guests_xcb(benchmark::State& state)
{
    if (!haveXvfb(state))
        return;
    const auto results =
        rounds(state, {{"bench_window_run", {"150"}, 150}, {"bench_window_qpainter", {"150"}, 150}});
    if (results.empty())
        return;
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].peakMiB / r[1].peakMiB; }), "peak_vs_qpainter");
    state.counters["window_peak_MiB"] = bench::quantile(each(results, [](auto& r) { return r[0].peakMiB; }), 0.5);
    state.counters["qpainter_peak_MiB"] = bench::quantile(each(results, [](auto& r) { return r[1].peakMiB; }), 0.5);
}

void BM_ScaledAgainstOneToOne_xcb(benchmark::State& state)
{
    if (!haveXvfb(state))
        return;
    const std::string n = std::to_string(guests);
    const auto results = rounds(state, {{"bench_window_run", {n, "1", "0.94"}, guests},
                                        {"bench_window_run", {n}, guests},
                                        {"bench_window_run", {n, "1", "0.94", "smooth"}, guests}});
    if (results.empty())
        return;
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].cpuPerTick() / r[1].cpuPerTick(); }),
                        "cpu_scaled_vs_1to1");
    bench::reportRatios(state, each(results, [](auto& r) { return r[2].cpuPerTick() / r[1].cpuPerTick(); }),
                        "cpu_smoothed_vs_1to1");
    bench::reportRatios(state, each(results, [](auto& r) { return r[2].cpuPerTick() / r[0].cpuPerTick(); }),
                        "cpu_smoothed_vs_picked");
    bench::reportRatios(state, each(results, [](auto& r) { return r[2].ticksPerSecond() / askedTicksPerSecond; }),
                        "smoothed_ticks_to_asked");
    bench::reportRatios(state, each(results, [](auto& r) { return r[0].ticksPerSecond() / askedTicksPerSecond; }),
                        "scaled_ticks_to_asked");
    state.counters["scaled_cpu_us_per_tick"] =
        bench::quantile(each(results, [](auto& r) { return r[0].cpuPerTick() * 1e6; }), 0.5);
    state.counters["one_to_one_cpu_us_per_tick"] =
        bench::quantile(each(results, [](auto& r) { return r[1].cpuPerTick() * 1e6; }), 0.5);
    state.counters["smoothed_cpu_us_per_tick"] =
        bench::quantile(each(results, [](auto& r) { return r[2].cpuPerTick() * 1e6; }), 0.5);
}

BENCHMARK(BM_Window100GuestsAt1Ms_offscreen)
    ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window100GuestsAt1Ms_xcb)
    ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
// Iterations are rounds.
BENCHMARK(BM_AgainstPlainPrograms_xcb)->Iterations(9)->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemory150Guests_xcb)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(BM_ScaledAgainstOneToOne_xcb)->Iterations(9)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
