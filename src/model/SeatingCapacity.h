#pragma once

#include "SceneSize.h"

#include <cstdint>

namespace stukniecia {

// Upper bounds on how many guests a picture can ever hold, whatever the draws:
// centres must stand rozstaw apart on some axis, colours rozstaw apart.

// Centres inside the seating area, pairwise at least rozstaw apart on an axis.
std::int64_t placeCapacity(const SceneSize& size);

// Colours from 0 to 65534, pairwise at least rozstaw apart.
std::int64_t colourCapacity(const SceneSize& size);

// False when n guests can provably never all be seated at their own scene size.
bool canEverBeSeated(std::int32_t n);

// The largest n for which canEverBeSeated(n) holds: no larger count is ever
// seated. Counts close below it may still jam, depending on the draws.
std::int32_t largestSeatableCount();

} // namespace stukniecia
