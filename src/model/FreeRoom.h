#pragma once

#include "model/RMan.h"
#include "model/SeatingArea.h"

#include <cstdint>
#include <vector>

namespace stukniecia {

// Exact answers to "can guest i still be seated at all?", given every other
// entry of the table as it stands; i is an index of the table. They draw
// nothing from the random source.

// Whether some centre in the area keeps rozstaw from every other entry on an axis.
bool hasFreePlace(const std::vector<RMan>& mans, std::size_t i, const SeatingArea& area, std::int32_t rozstaw);

// Whether some colour from 0 to 65534 keeps rozstaw from every other entry.
bool hasFreeColour(const std::vector<RMan>& mans, std::size_t i, std::int32_t rozstaw);

} // namespace stukniecia
