#pragma once

#include "canvas/Snapshot.h"
#include "model/Random.h"
#include "model/Scene.h"
#include "render/SceneBitmap.h"
#include "render/StartColours.h"

#include <cstdint>

namespace stukniecia {

// One run drawn as the window draws it, from the colours its start found
// (the first run after start-up: black outlines on white), seated from a
// random source of its own: the same seed and colours give the same
// pictures, and the process's source is left alone.
class RunDrawing {
public:
    // Sizes the scene, clears the picture, seats the guests and draws them, as
    // a start does. Throws what the start would show: RangeError,
    // SeatingRefused, SeatingJam, OutOfMemoryError.
    RunDrawing(std::int32_t guests, std::uint64_t seed, const StartColours& start = {});

    // Clinks of the whole run, N·(N−1)/2; 0 for fewer than two guests.
    std::int64_t clinks() const { return clinks_; }

    // Draws the next tick, a clink or the final caption, and hands the
    // picture over. True for the final caption, after which no tick is left.
    bool drawTick();

    const Snapshot& picture() const { return picture_; }
    const Scene& scene() const { return scene_; }
    std::int32_t licznik() const { return scene_.licznik; }
    std::int32_t guests() const { return guests_; }
    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }

private:
    std::int32_t guests_;
    std::int64_t clinks_;
    RandomSource random_;
    Scene scene_;
    SceneBitmap bitmap_;
    Snapshot picture_;
};

} // namespace stukniecia
