// The BT.709 converter of the export span by span against libswscale on the
// same pictures, each doubled (pixels repeated, SWS_POINT) into 4:2:0:
// whole, on the band of rows the changes touch, and span by span (each
// changed span through a context of its width), per picture of a 50-guest
// run, the four taking turns; ratios of swscale's time over ours per block
// of 100 pictures, their median and quartiles. --guests=N (default 50).
#include "export/Yuv420Converter.h"
#include "render/RunDrawing.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include "bench/PairedRatios.h"
#include "bench/WholeNumberFlags.h"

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


// libswscale's BT.709 limited-range conversion of a box of the picture,
// doubled, into the box of the planes it makes. A context converts one size
// of picture, so there is one per box size, each made before the clock
// starts (prepare).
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
        constexpr int scale = Yuv420Converter::scale;
        std::uint8_t* const out[3] = {planes.y + scale * (y0 * planes.yStride + x0),
                                      planes.u + y0 * planes.uStride + x0, planes.v + y0 * planes.vStride + x0};
        const int outStride[3] = {planes.yStride, planes.uStride, planes.vStride};
        sws_scale(context(x1 - x0, y1 - y0), in, inStride, 0, y1 - y0, out, outStride);
    }

private:
    SwsContext* context(int width, int height)
    {
        SwsContext*& context = contexts_[{width, height}];
        if (!context) {
            constexpr int scale = Yuv420Converter::scale;
            context = sws_getContext(width, height, AV_PIX_FMT_BGR0, scale * width, scale * height, AV_PIX_FMT_YUV420P,
                                     SWS_POINT | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
            if (!context)
                return nullptr;
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(context, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
        return context;
    }

    std::map<std::pair<int, int>, SwsContext*> contexts_;
};

// Per picture of a run of `converterGuests` (drawn untimed): our converter,
// span by span, against libswscale three ways: on the whole picture; on
// the band of rows the changes touch; and span by span like ours, each
// changed span on its own (a context per span width; the slices swscale is
// given are then not aligned, which costs it speed, as taking the pictures
// apart span by span does). The four take turns per
// picture into planes of their own. One ratio per block of 100 pictures:
// swscale's time over ours.
void ConverterAgainstSwscale(benchmark::State& state)
{
    RunDrawing drawing(converterGuests, seed);
    const int width = drawing.width();
    const int height = drawing.height();
    // Luma of twice the picture's sides, chroma of its own.
    constexpr int scale = Yuv420Converter::scale;
    struct Planes {
        std::vector<std::uint8_t> y, u, v;
        YuvPlanes view(int w)
        {
            return {y.data(), scale * w, u.data(), w, v.data(), w};
        }
    };
    const auto planes = [&] {
        const auto pixels = static_cast<std::size_t>(width) * height;
        return Planes{std::vector<std::uint8_t>(scale * scale * pixels), std::vector<std::uint8_t>(pixels),
                      std::vector<std::uint8_t>(pixels)};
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
            refused = top < bottom && !swscale.prepare(width, bottom - top);
            picture.forEachChangedSpan([&](const RowSpan& span) {
                refused = refused || (span.begin < span.end && !swscale.prepare(span.end - span.begin, 1));
            });
            auto begin = Clock::now();
            converter.convert(picture, ours.view(width));
            blockOurs += Clock::now() - begin;
            begin = Clock::now();
            swscale.convert(picture, whole.view(width), 0, 0, width, height);
            blockWhole += Clock::now() - begin;
            begin = Clock::now();
            if (top < bottom)
                swscale.convert(picture, bands.view(width), 0, top, width, bottom);
            blockBand += Clock::now() - begin;
            begin = Clock::now();
            picture.forEachChangedSpan([&](const RowSpan& span) {
                if (span.begin >= span.end)
                    return;
                swscale.convert(picture, spans.view(width), span.begin, span.y, span.end, span.y + 1);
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
