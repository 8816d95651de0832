// Cost of one clink tick's drawing and hand-over as the window makes them, and
// of a start's drawing. The painting of the window itself is not in here:
// bench_window measures ticks with the paint the window does for each.
#include "Random.h"
#include "Scene.h"
#include "SceneBitmap.h"
#include "Seating.h"
#include "Sequencer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace stukniecia {
namespace {

// 195 guests on a 15 × 13 grid over the whole picture, so the lines cross it
// from end to end as seated guests' lines do.
Scene gridScene(int width, int height)
{
    constexpr int columns = 15;
    constexpr int rows = 13;
    Scene scene;
    scene.width = width;
    scene.height = height;
    scene.promien = 45;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            scene.mans.push_back({(2 * column + 1) * width / (2 * columns), (2 * row + 1) * height / (2 * rows),
                                  (row * columns + column) * 300});
    return scene;
}

void startScene(SceneBitmap& bmp, Scene& scene)
{
    bmp.setSize(scene.width, scene.height);
    bmp.prepare();
    bmp.drawGuests(scene);
    scene.resetSequencer();
}

// Brush, line, caption, hand-over; the window drops the picture it showed
// when it takes the new one. Without the window's paint (see bench_window).
void ClinkTickWithoutPaint(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    SceneBitmap bmp;
    Scene scene = gridScene(width, height);
    startScene(bmp, scene);
    Snapshot shown = bmp.snapshot();
    for (auto _ : state) {
        bmp.setBrushWhite();
        if (nextClink(scene) == ClinkOutcome::End) {
            scene.resetSequencer();
            nextClink(scene);
        }
        bmp.drawClink(scene);
        shown = bmp.snapshot();
        benchmark::DoNotOptimize(shown.bits());
    }
}

// Not a path the program takes: the window lets each picture go when it
// takes the next. Holding on to more pictures than the bitmap keeps spares
// for leaves it no storage to reuse, so every tick copies the whole picture:
// this is what a tick would cost with that copy, the price the spares save.
void WholePictureCopyPerTick(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    SceneBitmap bmp;
    Scene scene = gridScene(width, height);
    startScene(bmp, scene);
    std::vector<Snapshot> held(Bitmap::maxSpares + 1);
    std::size_t next = 0;
    for (auto _ : state) {
        bmp.setBrushWhite();
        if (nextClink(scene) == ClinkOutcome::End) {
            scene.resetSequencer();
            nextClink(scene);
        }
        bmp.drawClink(scene);
        held[next] = bmp.snapshot();
        benchmark::DoNotOptimize(held[next].bits());
        next = (next + 1) % held.size();
    }
}

// A start's drawing for 195 seated guests on 1280 × 1024: prepare, every
// circle, and the hand-over that follows it.
void StartDrawing(benchmark::State& state)
{
    RandSeed(1);
    Scene scene;
    scene.resizeTable(195);
    scene.sizeScene(195);
    seatGuests(scene);
    SceneBitmap bmp;
    bmp.setSize(scene.width, scene.height);
    Snapshot shown = bmp.snapshot();
    for (auto _ : state) {
        bmp.prepare();
        bmp.drawGuests(scene);
        shown = bmp.snapshot();
        benchmark::DoNotOptimize(shown.bits());
    }
    state.counters["guests"] = static_cast<double>(scene.mans.size());
}

BENCHMARK(ClinkTickWithoutPaint)->Args({1280, 1024})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);
BENCHMARK(WholePictureCopyPerTick)->Args({1280, 1024})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);
BENCHMARK(StartDrawing)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stukniecia

BENCHMARK_MAIN();
