#pragma once

#include "Scene.h"

#include <cstdint>

namespace stukniecia {

// Gives every guest of the table a random place and colour, spaced apart from
// every other entry of the table, and returns the number of candidates drawn.
// Throws SeatingJam as soon as the guest being seated has no free place or no
// free colour left, which would otherwise mean drawing forever.
std::int64_t seatGuests(Scene& scene);

} // namespace stukniecia
