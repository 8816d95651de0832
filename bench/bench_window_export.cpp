// The window at the fastest pace while "Zapisz film…" makes the run's video,
// against the same window with nothing beside it, and against the window
// beside a thread that only burns CPU at the job's priority (the floor: what
// sharing two cores costs before the export's own work). Each side is a
// fresh bench_window_export_run; rounds run every side once, each round
// starting with the next side. Counters: the median of the rounds' ratios
// of ticks per second (video to alone, load to alone) with quartiles, the
// ticks per second of each side, the GUI thread's CPU per tick, and the
// share of the video made in the three seconds measured.
#include "bench/ChildProcess.h"
#include "bench/PairedRatios.h"
#include "bench/ScratchFolder.h"
#include "bench/XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <sstream>

namespace {

struct Figures {
    int ticks = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    int videoShare = 0; // thousandths of the video made while measured

    double ticksPerSecond() const { return ticks / seconds; }
    double cpuPerTick() const { return cpuSeconds / ticks; }
};

bench::XvfbDisplay& xvfb()
{
    static bench::XvfbDisplay display;
    return display;
}

std::optional<Figures> run(const std::string& mode, const bench::EnvironmentChanges& environment)
{
    const bench::ScratchFolder scratch("bench-window-export");
    const auto output =
        bench::runChild(bench::siblingProgram("bench_window_export_run"), {mode, scratch.path()}, environment);
    if (!output)
        return std::nullopt;
    std::istringstream in(output->text);
    Figures f;
    if (!(in >> f.ticks >> f.seconds >> f.cpuSeconds >> f.videoShare) || f.ticks <= 0)
        return std::nullopt;
    return f;
}

std::vector<double> each(const std::vector<std::vector<Figures>>& rounds,
                         const std::function<double(const std::vector<Figures>&)>& figure)
{
    std::vector<double> values;
    for (const auto& round : rounds)
        values.push_back(figure(round));
    return values;
}

void compare(benchmark::State& state, const bench::EnvironmentChanges& environment)
{
    const std::vector<std::string> modes = {"alone", "video", "load"};
    std::vector<std::vector<Figures>> rounds;
    for (auto _ : state) {
        std::vector<Figures> round(modes.size());
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const std::size_t s = (i + rounds.size()) % modes.size();
            const auto figures = run(modes[s], environment);
            if (!figures) {
                state.SkipWithError(("the window " + modes[s] + " did not run through the measured seconds").c_str());
                return;
            }
            round[s] = *figures;
        }
        rounds.push_back(std::move(round));
    }
    bench::reportRatios(state, each(rounds, [](auto& r) { return r[1].ticksPerSecond() / r[0].ticksPerSecond(); }),
                        "ticks_video_to_alone");
    bench::reportRatios(state, each(rounds, [](auto& r) { return r[2].ticksPerSecond() / r[0].ticksPerSecond(); }),
                        "ticks_load_to_alone");
    for (std::size_t s = 0; s < modes.size(); ++s) {
        state.counters[modes[s] + "_ticks_per_s"] =
            bench::quantile(each(rounds, [s](auto& r) { return r[s].ticksPerSecond(); }), 0.5);
        state.counters[modes[s] + "_gui_cpu_us_per_tick"] =
            bench::quantile(each(rounds, [s](auto& r) { return r[s].cpuPerTick() * 1e6; }), 0.5);
    }
    state.counters["video_permille_in_3s"] =
        bench::quantile(each(rounds, [](auto& r) { return double(r[1].videoShare); }), 0.5);
}

void BM_WindowWhileVideo_offscreen(benchmark::State& state)
{
    compare(state, {{"QT_QPA_PLATFORM", "offscreen"}});
}

void BM_WindowWhileVideo_xcb(benchmark::State& state)
{
    if (xvfb().name().empty()) {
        state.SkipWithError("no X server could be started (is Xvfb installed?)");
        return;
    }
    compare(state, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", xvfb().name()}, {"WAYLAND_DISPLAY", ""}});
}

// Iterations are rounds.
BENCHMARK(BM_WindowWhileVideo_offscreen)->Iterations(9)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowWhileVideo_xcb)->Iterations(9)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
