// What the page calls: plain C functions on one BrowserRun, numbers in and
// out, texts as UTF-8 in the module's memory. Each start and tick catches
// what it throws here, as the window's handler wrapper does, and keeps the
// sentence for the page to show. These and BrowserRun::start are the only
// functions that catch (the build's list, src/web/CMakeLists.txt).
#include "failure/Failure.h"
#include "model/Random.h"
#include "web/BrowserRun.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace stukniecia;

BrowserRun& run()
{
    static BrowserRun r;
    return r;
}

std::string& errorText()
{
    static std::string text;
    return text;
}

// What a failed start or tick shows.
int failed(const std::exception& e) noexcept
{
    try {
        errorText() = dynamic_cast<const std::bad_alloc*>(&e) ? "Out of memory." : withFullStop(e.what());
    } catch (...) {
        errorText() = "Out of memory.";
    }
    return 0;
}

std::vector<std::int32_t>& changedBoxes()
{
    static std::vector<std::int32_t> boxes;
    return boxes;
}

} // namespace

extern "C" {

// The random source's seed, in two halves (the page's numbers are doubles).
EMSCRIPTEN_KEEPALIVE void stuk_seed(std::uint32_t high, std::uint32_t low)
{
    RandSeed(std::uint64_t{high} << 32 | low);
}

// 1 when started; 0 with stuk_error() set.
EMSCRIPTEN_KEEPALIVE int stuk_start(std::int32_t guests)
{
    errorText().clear();
    try {
        run().start(guests);
    } catch (const std::exception& e) {
        return failed(e);
    }
    return 1;
}

// 1 when drawn; 0 with stuk_error() set.
EMSCRIPTEN_KEEPALIVE int stuk_tick()
{
    try {
        run().tick();
    } catch (const std::exception& e) {
        return failed(e);
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* stuk_error() { return errorText().c_str(); }
EMSCRIPTEN_KEEPALIVE int stuk_going() { return run().going() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE std::int32_t stuk_licznik() { return run().licznik(); }
EMSCRIPTEN_KEEPALIVE const char* stuk_caption() { return run().caption().c_str(); }

// The run's --seed, in two halves; stuk_has_run() says whether there is one.
EMSCRIPTEN_KEEPALIVE int stuk_has_run() { return run().runSeed() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE std::int32_t stuk_run_guests() { return run().guests(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t stuk_run_seed_high() { return static_cast<std::uint32_t>(run().runSeed().value_or(0) >> 32); }
EMSCRIPTEN_KEEPALIVE std::uint32_t stuk_run_seed_low() { return static_cast<std::uint32_t>(run().runSeed().value_or(0)); }

// The picture as ImageData bytes, its size, and the boxes changed since last
// asked: their number, then left, top, right, bottom of each.
EMSCRIPTEN_KEEPALIVE int stuk_width() { return run().shown().width(); }
EMSCRIPTEN_KEEPALIVE int stuk_height() { return run().shown().height(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* stuk_rgba() { return run().shown().bytes(); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* stuk_take_changed()
{
    std::vector<std::int32_t>& out = changedBoxes();
    out.clear();
    const std::vector<Rect>& boxes = run().shown().takeChanged();
    out.push_back(static_cast<std::int32_t>(boxes.size()));
    for (const Rect& box : boxes)
        out.insert(out.end(), {box.left, box.top, box.right, box.bottom});
    return out.data();
}

// The BMP file of the picture shown, byte for byte as the window writes it;
// good until the next tick or start. Size 0 for a picture too large.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* stuk_frame() { return run().frame().data(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t stuk_frame_size() { return static_cast<std::uint32_t>(run().frame().size()); }

} // extern "C"
