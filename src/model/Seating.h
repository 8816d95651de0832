#pragma once

#include "model/Scene.h"

#include <cstdint>
#include <functional>

namespace stukniecia {

// Where seating's draws come from: an integer from 0 to n - 1, as Random(n)
// gives one. The window's starts draw from the process's source; a run
// seated away from the window (the export, say on another thread) from a
// source of its own, leaving the window's alone.
using Draw = std::function<std::int32_t(std::int32_t)>;

// Gives every guest of the table a random place and colour, spaced apart from
// every other entry of the table, and returns the number of candidates drawn.
// The scene is sized for its table (Scene::sizeScene), so that there is room
// to draw from.
// Throws SeatingJam as soon as the guest being seated has no free place or no
// free colour left, which would otherwise mean drawing forever.
std::int64_t seatGuests(Scene& scene, const Draw& draw);

// The same, drawing from the process's random source.
std::int64_t seatGuests(Scene& scene);

} // namespace stukniecia
