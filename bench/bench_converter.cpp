// The BT.709 converter of the export span by span against libswscale on the
// same pictures: whole, on the band of rows the changes touch, and span by
// span (each changed span's 2×2 blocks, the least a 4:2:0 conversion can
// take, through a context of their width), per picture of a 50-guest run,
// the four taking turns; ratios of swscale's time over ours per block of
// 100 pictures, their median and quartiles. --guests=N (default 50).
#include "RunDrawing.h"
#include "Yuv420Converter.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include "PairedRatios.h"
#include "WholeNumberFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stukniecia {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t seed = 1;
int converterGuests = 50;


// libswscale's BT.709 limited-range conversion of a box of the picture into
// the same box of the planes. A context converts one size of picture, so
// there is one per box size, each made before the clock starts (prepare).
// 4:2:0 takes whole 2×2 blocks: the box's corners are even.
class SwscaleBoxes {
public:
    SwscaleBoxes() = default;
    SwscaleBoxes(const SwscaleBoxes&) = delete;
    SwscaleBoxes& operator=(const SwscaleBoxes&) = delete;
    ~SwscaleBoxes()
    {
        for (auto& [size, context] : contexts_)
            sws_freeContext(context);
    }

    // False when libswscale refuses the size.
    bool prepare(int width, int height) { return context(width, height) != nullptr; }

    void convert(const Snapshot& picture, const YuvPlanes& planes, int x0, int y0, int x1, int y1)
    {
        const auto* source = reinterpret_cast<const std::uint8_t*>(picture.row(y0) + x0);
        const std::uint8_t* const in[1] = {source};
        const int inStride[1] = {picture.width() * 4};
        std::uint8_t* const out[3] = {planes.y + y0 * planes.yStride + x0, planes.u + y0 / 2 * planes.uStride + x0 / 2,
                                      planes.v + y0 / 2 * planes.vStride + x0 / 2};
        const int outStride[3] = {planes.yStride, planes.uStride, planes.vStride};
        sws_scale(context(x1 - x0, y1 - y0), in, inStride, 0, y1 - y0, out, outStride);
    }

private:
    SwsContext* context(int width, int height)
    {
        SwsContext*& context = contexts_[{width, height}];
        if (!context) {
            context = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P, SWS_POINT,
                                     nullptr, nullptr, nullptr);
            if (!context)
                return nullptr;
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(context, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
        return context;
    }

    std::map<std::pair<int, int>, SwsContext*> contexts_;
};

// The 2×2 blocks a span touches, the smallest piece of a 4:2:0 picture
// libswscale can convert: its columns rounded out to even, its row and the
// one it pairs with.
struct Block {
    int x0, y0, x1, y1;
};

Block blockOf(const RowSpan& span)
{
    const int y0 = span.y & ~1;
    return {span.begin & ~1, y0, (span.end + 1) & ~1, y0 + 2};
}

// Per picture of a run of `converterGuests` (drawn untimed): our converter,
// span by span, against libswscale three ways: on the whole picture; on
// the band of rows the changes touch; and span by span like ours, each
// changed span's blocks on their own (a context per block width; the
// slices swscale is given are then not aligned, which costs it speed, as
// taking the pictures apart span by span does). The four take turns per
// picture into planes of their own. One ratio per block of 100 pictures:
// swscale's time over ours.
void ConverterAgainstSwscale(benchmark::State& state)
{
    RunDrawing drawing(converterGuests, seed);
    const int width = drawing.width();
    const int height = drawing.height();
    if ((width | height) & 1) {
        state.SkipWithError("the pictures' sides are not even");
        return;
    }
    struct Planes {
        std::vector<std::uint8_t> y, u, v;
        YuvPlanes view(int w)
        {
            return {y.data(), w, u.data(), w / 2, v.data(), w / 2};
        }
    };
    const auto planes = [&] {
        return Planes{std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height / 4),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height / 4)};
    };
    Planes ours = planes();
    Planes whole = planes();
    Planes bands = planes();
    Planes spans = planes();
    Yuv420Converter converter;
    SwscaleBoxes swscale;
    using Seconds = std::chrono::duration<double>;
    Seconds oursTime{}, wholeTime{}, bandTime{}, spanTime{};
    std::vector<double> wholeRatios, bandRatios, spanRatios;
    Seconds blockOurs{}, blockWhole{}, blockBand{}, blockSpans{};
    int pictures = 0;
    // Each side starts from the seated guests, converted whole.
    if (!swscale.prepare(width, height)) {
        state.SkipWithError("libswscale refuses the picture's size");
        return;
    }
    converter.convert(drawing.picture(), ours.view(width));
    swscale.convert(drawing.picture(), bands.view(width), 0, 0, width, height);
    swscale.convert(drawing.picture(), spans.view(width), 0, 0, width, height);
    bool refused = false;
    for (auto _ : state) {
        for (bool final = false; !final && !refused;) {
            final = drawing.drawTick();
            const Snapshot& picture = drawing.picture();
            int top = height;
            int bottom = 0;
            picture.forEachChangedSpan([&](const RowSpan& span) {
                if (span.begin < span.end) {
                    top = std::min(top, span.y);
                    bottom = std::max(bottom, span.y + 1);
                }
            });
            const int y0 = top & ~1;
            const int y1 = std::min(height, (bottom + 1) & ~1);
            refused = y0 < y1 && !swscale.prepare(width, y1 - y0);
            picture.forEachChangedSpan([&](const RowSpan& span) {
                const Block b = blockOf(span);
                refused = refused || (span.begin < span.end && !swscale.prepare(b.x1 - b.x0, b.y1 - b.y0));
            });
            auto begin = Clock::now();
            converter.convert(picture, ours.view(width));
            blockOurs += Clock::now() - begin;
            begin = Clock::now();
            swscale.convert(picture, whole.view(width), 0, 0, width, height);
            blockWhole += Clock::now() - begin;
            begin = Clock::now();
            if (y0 < y1)
                swscale.convert(picture, bands.view(width), 0, y0, width, y1);
            blockBand += Clock::now() - begin;
            begin = Clock::now();
            picture.forEachChangedSpan([&](const RowSpan& span) {
                if (span.begin >= span.end)
                    return;
                const Block b = blockOf(span);
                swscale.convert(picture, spans.view(width), b.x0, b.y0, b.x1, b.y1);
            });
            blockSpans += Clock::now() - begin;
            if (++pictures % 100 == 0 || final) {
                wholeRatios.push_back(blockWhole / blockOurs);
                bandRatios.push_back(blockBand / blockOurs);
                spanRatios.push_back(blockSpans / blockOurs);
                oursTime += blockOurs;
                wholeTime += blockWhole;
                bandTime += blockBand;
                spanTime += blockSpans;
                blockOurs = blockWhole = blockBand = blockSpans = {};
            }
        }
        state.SetIterationTime((oursTime + wholeTime + bandTime + spanTime).count());
    }
    if (refused) {
        state.SkipWithError("libswscale refuses a band's or a span's size");
        return;
    }
    // Band by band and span by span, the rows end up as converted whole.
    if (bands.y != whole.y || spans.y != whole.y)
        state.SkipWithError("swscale's bands or spans are not its whole pictures");
    bench::reportRatios(state, wholeRatios);
    const auto quartiles = [&state](const std::string& name, const std::vector<double>& ratios) {
        state.counters[name + "_median"] = bench::quantile(ratios, 0.5);
        state.counters[name + "_q1"] = bench::quantile(ratios, 0.25);
        state.counters[name + "_q3"] = bench::quantile(ratios, 0.75);
    };
    quartiles("band_ratio", bandRatios);
    quartiles("span_ratio", spanRatios);
    state.counters["ours_us_per_picture"] = 1e6 * oursTime.count() / pictures;
    state.counters["swscale_whole_us_per_picture"] = 1e6 * wholeTime.count() / pictures;
    state.counters["swscale_band_us_per_picture"] = 1e6 * bandTime.count() / pictures;
    state.counters["swscale_spans_us_per_picture"] = 1e6 * spanTime.count() / pictures;
}

} // namespace
} // namespace stukniecia

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!bench::takeWholeNumberFlags(argc, argv, {{"--guests=", &stukniecia::converterGuests}}, 2, 1000)) {
        std::cerr << "bench_converter: --guests takes a whole number from 2 to 1000\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("ConverterAgainstSwscale", stukniecia::ConverterAgainstSwscale)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
