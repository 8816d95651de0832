#pragma once

#include "canvas/Snapshot.h"
#include "frames/BmpBuffer.h"
#include "model/Scene.h"
#include "render/SceneBitmap.h"
#include "web/CanvasPixels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stukniecia {

// The page's simulation: what the window's start and tick do to the scene
// and its picture, in the same order, with the process's random source. The
// page keeps the pace and the controls; the picture's drawing state carries
// over from one start to the next as the window's does.
class BrowserRun {
public:
    // The start button: seats `guests` and draws them. Throws what the
    // window's start shows: RangeError or OutOfMemoryError before anything
    // changed (a run going on goes on), SeatingRefused, SeatingJam (the run
    // is then abandoned).
    void start(std::int32_t guests);

    // One tick: a clink, or at the end the final caption, after which the
    // run is no longer going. A tick with no run going draws nothing.
    void tick();

    // Started and not yet at its end.
    bool going() const { return going_; }

    // The seed that seats this run's guests again (--seed), while there is
    // a run to make again.
    std::optional<std::uint64_t> runSeed() const { return runSeed_; }

    std::int32_t guests() const { return static_cast<std::int32_t>(scene_.mans.size()); }
    std::int32_t licznik() const { return scene_.licznik; }
    // The caption the last tick drew; empty before a run's first tick.
    const std::string& caption() const { return caption_; }

    CanvasPixels& shown() { return shown_; }

    // The frame of the picture shown, as the window writes it.
    const BmpBuffer& frame();

private:
    void show();

    Scene scene_;
    SceneBitmap bmp_;
    Snapshot picture_; // the one shown, let go before the next drawing
    CanvasPixels shown_;
    BmpBuffer frame_;
    bool going_ = false;
    std::optional<std::uint64_t> runSeed_;
    std::string caption_;
};

} // namespace stukniecia
