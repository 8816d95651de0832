// Cost of seating the guests at a start, and of finding out that they cannot
// all be seated; and, over many seeds, which counts seat always, sometimes or
// never (SeatedOverSeeds).
#include "model/ModelErrors.h"
#include "model/Random.h"
#include "model/Scene.h"
#include "model/Seating.h"

#include "bench/WholeNumberFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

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

// Between 196 and 205 guests a start often seats everyone or jams. The two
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

int seeds = 1000;
int threads = 4;

void lowerTo(std::atomic<int>& value, int candidate)
{
    for (int now = value; candidate < now && !value.compare_exchange_weak(now, candidate);) {
    }
}

void raiseTo(std::atomic<int>& value, int candidate)
{
    for (int now = value; candidate > now && !value.compare_exchange_weak(now, candidate);) {
    }
}

// A first start of `n` guests with each seed from 1 to --seeds (default
// 1000), as the export seats a run (a fresh table and a source of its own),
// the seeds shared among --threads (default 4). What counts is the outcome,
// not the time: seated is how many seeds seated every guest, the lowest of
// them first_seated_seed; a jam's fewest_at_jam and most_at_jam say how far
// the seating came before it.
void SeatedOverSeeds(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    std::atomic<int> seated = 0;
    std::atomic<int> fewestAtJam = n;
    std::atomic<int> mostAtJam = -1;
    std::atomic<int> firstSeated = seeds + 1;
    for (auto _ : state) {
        std::atomic<int> nextSeed = 1;
        const auto seatSome = [&] {
            for (int seed = nextSeed++; seed <= seeds; seed = nextSeed++) {
                // The table made by hand: the program refuses counts that
                // no seed measured here has seated.
                Scene scene;
                scene.mans.assign(static_cast<std::size_t>(n), RMan{});
                scene.sizeScene(n);
                RandomSource source(static_cast<std::uint64_t>(seed));
                try {
                    seatGuests(scene, [&source](std::int32_t n) { return source.below(n); });
                    ++seated;
                    lowerTo(firstSeated, seed);
                } catch (const SeatingJam& e) {
                    lowerTo(fewestAtJam, e.seated);
                    raiseTo(mostAtJam, e.seated);
                }
            }
        };
        std::vector<std::jthread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(seatSome);
    }
    state.counters["seeds"] = seeds;
    state.counters["seated"] = seated.load();
    state.counters["seated_percent"] = 100.0 * seated / seeds;
    if (seated > 0)
        state.counters["first_seated_seed"] = firstSeated.load();
    if (mostAtJam >= 0) {
        state.counters["fewest_at_jam"] = fewestAtJam.load();
        state.counters["most_at_jam"] = mostAtJam.load();
    }
}

BENCHMARK(FirstStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepeatedStart)->Arg(10)->Arg(100)->Arg(150)->Arg(190)->Arg(195)->Unit(benchmark::kMicrosecond);
// With this seed about half of 100 starts of 200 guests jam.
BENCHMARK(JamOrSeated)->Arg(200)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Refused)->Arg(267)->Arg(100000)->Unit(benchmark::kMicrosecond);
// Every count where the outcome starts to depend on the seed, and beyond in
// steps up to the largest count the picture has places for.
BENCHMARK(SeatedOverSeeds)->DenseRange(180, 220)->DenseRange(225, 265, 5)->Arg(266)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!bench::takeWholeNumberFlags(argc, argv, {{"--seeds=", &stukniecia::seeds}, {"--threads=", &stukniecia::threads}},
                                     1, 1000000)) {
        std::cerr << "bench_seating: --seeds and --threads take a whole number from 1 to 1000000\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
