// Cost of seating the guests at a start, and of finding out that they cannot
// all be seated.
#include "ModelErrors.h"
#include "Random.h"
#include "Scene.h"
#include "Seating.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

// From 210 guests every start runs out of room; a start that seats everyone
// fails the benchmark, so that its time is always that of a jam.
void JamReported(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandSeed(1);
    std::int64_t candidates = 0;
    for (auto _ : state) {
        Scene scene;
        try {
            start(scene, n, candidates);
            state.SkipWithError("every guest was seated: no jam to report");
            break;
        } catch (const SeatingJam&) {
        }
    }
}

// Between 196 and 209 guests a start may seat everyone or jam. The two
// outcomes differ in cost, so each has its own mean (seated_ms, jam_ms) and
// the share of jams beside them; the benchmark's own time is the mean of both.
void JamOrSeated(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    RandSeed(1);
    std::int64_t candidates = 0;
    std::int64_t jams = 0;
    std::chrono::duration<double, std::milli> jamTime{};
    std::chrono::duration<double, std::milli> seatedTime{};
    for (auto _ : state) {
        Scene scene;
        const auto begin = std::chrono::steady_clock::now();
        try {
            start(scene, n, candidates);
            seatedTime += std::chrono::steady_clock::now() - begin;
        } catch (const SeatingJam&) {
            jamTime += std::chrono::steady_clock::now() - begin;
            ++jams;
        }
    }
    const auto seated = state.iterations() - jams;
    if (jams == 0 || seated == 0) {
        state.SkipWithError("only one outcome: pick a count that both seats and jams");
        return;
    }
    state.counters["jam_share"] = static_cast<double>(jams) / static_cast<double>(state.iterations());
    state.counters["jam_ms"] = jamTime.count() / static_cast<double>(jams);
    state.counters["seated_ms"] = seatedTime.count() / static_cast<double>(seated);
}

// A count the picture cannot hold is refused before any seating; a count that
// is not refused fails the benchmark.
void Refused(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        Scene scene;
        try {
            scene.resizeTable(n);
            state.SkipWithError("the count was not refused");
            break;
        } catch (const SeatingRefused& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}

BENCHMARK(FirstStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepeatedStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
BENCHMARK(JamReported)->Arg(210)->Arg(250)->Arg(266)->Unit(benchmark::kMillisecond);
// With this seed about half of 100 starts of 200 guests jam.
BENCHMARK(JamOrSeated)->Arg(200)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Refused)->Arg(267)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stukniecia

BENCHMARK_MAIN();
