// The real window running 100 guests at the fastest pace (1 ms, slider at
// 999), on Qt's offscreen platform and on xcb in a virtual X server of the
// benchmark's own. Each repetition is a fresh process (bench_window_run), so
// start-up and the X connection stay out of the figures; what is timed is
// one whole run from the start button to the end outcome.
//
// Counters: ticks per second and their ratio to the 1000 asked for, the
// process's CPU time per tick in µs (all its threads; the X server's own work
// is not in it), image repaints per second with the rectangles and thousands
// of pixels each covered (the whole picture is 1310), and peak memory.
#include "ChildProcess.h"
#include "XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include <sys/resource.h>

namespace {

constexpr int guests = 100;
constexpr double askedTicksPerSecond = 1000;

struct RunFigures {
    int ticks = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    int paints = 0;
    int clinks = 0;
    long long rects = 0;
    long long pixels = 0;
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

double peakChildResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void runWindow(benchmark::State& state, const bench::EnvironmentChanges& environment)
{
    const std::string program = bench::siblingProgram("bench_window_run");
    RunFigures last;
    for (auto _ : state) {
        const auto output = bench::runChild(program, {}, environment);
        const auto figures = output ? parse(output->text) : std::nullopt;
        if (!figures) {
            state.SkipWithError("the window run failed to start or to finish");
            return;
        }
        if (figures->clinks != guests * (guests - 1) / 2) {
            state.SkipWithError("the run did not reach its end");
            return;
        }
        state.SetIterationTime(figures->seconds);
        last = *figures;
    }
    state.counters["ticks_per_s"] = last.ticks / last.seconds;
    state.counters["ratio_to_asked"] = last.ticks / last.seconds / askedTicksPerSecond;
    state.counters["cpu_us_per_tick"] = last.cpuSeconds * 1e6 / last.ticks;
    state.counters["image_paints_per_s"] = last.paints / last.seconds;
    state.counters["rects_per_paint"] = double(last.rects) / last.paints;
    state.counters["kpixels_per_paint"] = double(last.pixels) / last.paints / 1000;
    state.counters["peak_rss_MiB"] = peakChildResidentMiB();
}

void BM_Window100GuestsAt1Ms_offscreen(benchmark::State& state)
{
    runWindow(state, {{"QT_QPA_PLATFORM", "offscreen"}});
}

void BM_Window100GuestsAt1Ms_xcb(benchmark::State& state)
{
    if (xvfb().name().empty()) {
        state.SkipWithError("no X server could be started (is Xvfb installed?)");
        return;
    }
    runWindow(state, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", xvfb().name()}});
}

BENCHMARK(BM_Window100GuestsAt1Ms_offscreen)
    ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window100GuestsAt1Ms_xcb)
    ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
