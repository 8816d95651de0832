#pragma once

#include "Random.h"
#include "Scene.h"

#include <cstdint>

namespace stukniecia {

// Gives every guest of the table a random place and colour, spaced apart from
// every other entry of the table, and returns the number of candidates drawn.
// The scene is sized for its table (Scene::sizeScene), so that there is room
// to draw from.
// Throws SeatingJam as soon as the guest being seated has no free place or no
// free colour left, which would otherwise mean drawing forever.
// Draws from the process's random source.
std::int64_t seatGuests(Scene& scene);

// The same, drawing from `source`: a run seated away from the window, say on
// another thread, leaves the window's source alone.
std::int64_t seatGuests(Scene& scene, RandomSource& source);

} // namespace stukniecia
