// Cost of seating the guests at a start, and of finding out that they cannot
// all be seated.
#include "ModelErrors.h"
#include "Random.h"
#include "Scene.h"
#include "Seating.h"

#include <benchmark/benchmark.h>

namespace stukniecia {
namespace {

void start(Scene& scene, std::int32_t n, std::int64_t& candidates)
{
    scene.resizeTable(n);
    scene.sizeScene(n);
    candidates += seatGuests(scene);
}

void FirstStart(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandSeed(1);
    std::int64_t candidates = 0;
    for (auto _ : state) {
        Scene scene;
        start(scene, n, candidates);
        benchmark::DoNotOptimize(scene.mans.data());
    }
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}

void RepeatedStart(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandSeed(1);
    Scene scene;
    std::int64_t candidates = 0;
    start(scene, n, candidates);
    candidates = 0;
    for (auto _ : state)
        start(scene, n, candidates);
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}

// From 196 guests a start may, and from 210 every start does, run out of room.
void JamReported(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandSeed(1);
    std::int64_t candidates = 0;
    std::int64_t jams = 0;
    for (auto _ : state) {
        Scene scene;
        try {
            start(scene, n, candidates);
        } catch (const SeatingJam&) {
            ++jams;
        }
    }
    state.counters["jams"] = benchmark::Counter(static_cast<double>(jams), benchmark::Counter::kAvgIterations);
}

void Refused(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        Scene scene;
        try {
            scene.resizeTable(n);
        } catch (const SeatingRefused& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}

BENCHMARK(FirstStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepeatedStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
BENCHMARK(JamReported)->Arg(200)->Arg(210)->Arg(250)->Arg(266)->Unit(benchmark::kMillisecond);
BENCHMARK(Refused)->Arg(267)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stukniecia

BENCHMARK_MAIN();
