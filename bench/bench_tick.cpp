// Cost of one clink tick's drawing and hand-over as the window makes them, and
// of a start's drawing. The painting of the window itself is not in here:
// bench_window measures ticks with the paint the window does for each.
//
// ClinkTickAgainstPlainLoop sets the tick against its floor: a plain loop
// that draws the same line into a uint32_t buffer and copies a caption cell
// prepared beforehand, the two taking turns in rounds of the same clinks.
#include "bench/PairedRatios.h"
#include "canvas/FontLibrary.h"
#include "model/Random.h"
#include "model/Scene.h"
#include "model/Seating.h"
#include "model/Sequencer.h"
#include "render/SceneBitmap.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Brush, line, caption, hand-over, as the window's tick makes them: the
// image control lets go of the picture it shows before the tick draws, and
// takes the new one after. Without the window's paint (see bench_window).
void ClinkTickWithoutPaint(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    SceneBitmap bmp;
    Scene scene = gridScene(width, height);
    startScene(bmp, scene);
    Snapshot shown = bmp.snapshot();
    for (auto _ : state) {
        shown = {};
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

// The floor: a one-pixel line stepped along its longer axis, written
// straight into the pixels, then the caption cell copied row by row.
class PlainLoop {
public:
    PlainLoop(int width, int height, const Snapshot& caption, Rect cell)
        : width_(width), pixels_(std::size_t(width) * height, 0xFFFFFFFF), cell_(cell)
    {
        for (int y = cell.top; y < cell.bottom; ++y)
            captionRows_.insert(captionRows_.end(), caption.row(y) + cell.left, caption.row(y) + cell.right);
    }

    void line(Point from, Point to, Pixel pen)
    {
        const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        const int sx = to.x < from.x ? -1 : 1, sy = to.y < from.y ? -1 : 1;
        const bool xMajor = dx >= dy;
        const int n = xMajor ? dx : dy, a = xMajor ? dy : dx;
        int x = from.x, y = from.y, error = n;
        for (int i = 0; i < n; ++i) {
            pixels_[std::size_t(y) * width_ + x] = pen;
            error += 2 * a;
            if (error >= 2 * n) {
                error -= 2 * n;
                (xMajor ? y += sy : x += sx);
            }
            (xMajor ? x += sx : y += sy);
        }
    }

    void caption()
    {
        const int w = cell_.right - cell_.left;
        for (int y = cell_.top; y < cell_.bottom; ++y)
            std::memcpy(&pixels_[std::size_t(y) * width_ + cell_.left], &captionRows_[std::size_t(y - cell_.top) * w],
                        std::size_t(w) * sizeof(Pixel));
    }

    const Pixel* bits() const { return pixels_.data(); }

private:
    int width_;
    std::vector<Pixel> pixels_;
    Rect cell_;
    std::vector<Pixel> captionRows_;
};

// The caption cell of a four-digit count, as the scene draws it: drawn, and
// its place taken from the face the scene's captions are in.
Rect captionCell(SceneBitmap& bmp, Scene scene)
{
    scene.licznik = 1234;
    scene.k = 0;
    scene.l = 1;
    bmp.setBrushWhite();
    bmp.drawClink(scene);
    FontLibrary fonts;
    FontFace& face = fonts.face("Tahoma", 20);
    return {10, 10, 10 + face.textWidth(U"Stuknięcia: 1234"), 10 + face.cellHeight()};
}

template <class Tick>
double secondsFor(int ticks, Scene& scene, Tick tick)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i) {
        if (nextClink(scene) == ClinkOutcome::End) {
            scene.resetSequencer();
            nextClink(scene);
        }
        tick(scene);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Each iteration is a round: the same clinks drawn as the window draws them
// (the picture shown let go, brush, line, caption, hand-over), then by the
// plain loop.
void ClinkTickAgainstPlainLoop(benchmark::State& state)
{
    constexpr int width = 1280;
    constexpr int height = 1024;
    constexpr int ticksPerRound = 2000;
    SceneBitmap bmp;
    Scene scene = gridScene(width, height);
    startScene(bmp, scene);
    const Rect cell = captionCell(bmp, scene);
    PlainLoop plain(width, height, bmp.snapshot(), cell);
    startScene(bmp, scene);
    Snapshot shown = bmp.snapshot();
    Scene plainScene = scene;

    std::vector<double> ratios;
    double ours = 0, floor = 0;
    for (auto _ : state) {
        const double a = secondsFor(ticksPerRound, scene, [&](const Scene& s) {
            shown = {};
            bmp.setBrushWhite();
            bmp.drawClink(s);
            shown = bmp.snapshot();
            benchmark::DoNotOptimize(shown.bits());
        });
        const double b = secondsFor(ticksPerRound, plainScene, [&](const Scene& s) {
            const RMan& from = s.mans[std::size_t(s.k)];
            const RMan& to = s.mans[std::size_t(s.l)];
            plain.line({from.x, from.y}, {to.x, to.y}, toPixel(static_cast<TColor>(from.color)));
            plain.caption();
            benchmark::DoNotOptimize(plain.bits());
        });
        ratios.push_back(a / b);
        ours += a;
        floor += b;
    }
    bench::reportRatios(state, ratios);
    state.counters["tick_us"] = ours / double(ratios.size()) / ticksPerRound * 1e6;
    state.counters["plain_us"] = floor / double(ratios.size()) / ticksPerRound * 1e6;
}

// The export's tick against the window's, in rounds of the same clinks: the
// export keeps the picture it handed over until the next one is drawn (its
// one encoder has taken it by then), so the bitmap draws on a spare buffer
// brought up to date by the last hand-over's changes; the window lets go
// first and the bitmap draws in place. The ratio is the export's time over
// the window's.
void PictureHeldAgainstLetGo(benchmark::State& state)
{
    constexpr int ticksPerRound = 2000;
    SceneBitmap heldBitmap;
    SceneBitmap letGoBitmap;
    Scene heldScene = gridScene(1280, 1024);
    Scene letGoScene = heldScene;
    startScene(heldBitmap, heldScene);
    startScene(letGoBitmap, letGoScene);
    Snapshot held = heldBitmap.snapshot();
    Snapshot shown = letGoBitmap.snapshot();
    std::vector<double> ratios;
    double heldSeconds = 0, letGoSeconds = 0;
    for (auto _ : state) {
        const double a = secondsFor(ticksPerRound, heldScene, [&](const Scene& s) {
            heldBitmap.setBrushWhite();
            heldBitmap.drawClink(s);
            held = heldBitmap.snapshot();
            benchmark::DoNotOptimize(held.bits());
        });
        const double b = secondsFor(ticksPerRound, letGoScene, [&](const Scene& s) {
            shown = {};
            letGoBitmap.setBrushWhite();
            letGoBitmap.drawClink(s);
            shown = letGoBitmap.snapshot();
            benchmark::DoNotOptimize(shown.bits());
        });
        ratios.push_back(a / b);
        heldSeconds += a;
        letGoSeconds += b;
    }
    bench::reportRatios(state, ratios);
    state.counters["held_us"] = heldSeconds / double(ratios.size()) / ticksPerRound * 1e6;
    state.counters["let_go_us"] = letGoSeconds / double(ratios.size()) / ticksPerRound * 1e6;
}

// Not a path the program takes: two pictures held while the next is drawn
// leave the bitmap no buffer that one hand-over's changes bring up to date,
// so every tick copies the whole picture: what a tick would cost with that
// copy, the price the spare buffer saves the export.
void WholePictureCopyPerTick(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    SceneBitmap bmp;
    Scene scene = gridScene(width, height);
    startScene(bmp, scene);
    std::vector<Snapshot> held(2);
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
BENCHMARK(ClinkTickAgainstPlainLoop)->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureHeldAgainstLetGo)->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePictureCopyPerTick)->Args({1280, 1024})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);
BENCHMARK(StartDrawing)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stukniecia

BENCHMARK_MAIN();
