#pragma once

#include "model/RMan.h"

#include <cstdint>
#include <vector>

namespace stukniecia {

// The whole state of one simulation. There is one per window; every start
// overwrites it, keeping the table entries that seating has not reached yet.
class Scene {
public:
    std::vector<RMan> mans;
    std::int32_t promien = 0;
    std::int32_t rozstaw = 0;
    std::int32_t k = 0;
    std::int32_t l = 0;
    std::int32_t licznik = 0;

    // Size of the picture, which the off-screen bitmap takes over.
    std::int32_t width = 0;
    std::int32_t height = 0;

    // Last index of the table, -1 when it is empty.
    std::int32_t high() const { return static_cast<std::int32_t>(mans.size()) - 1; }

    // Resizes the table to n entries, keeping the first min(old, n) and
    // zero-filling the rest. Throws RangeError for a negative n,
    // SeatingRefused for a count above largestSeatedCount and
    // OutOfMemoryError when the table cannot be allocated; the scene is
    // unchanged in every one of these cases.
    void resizeTable(std::int32_t n);

    // Sets width, height, promien and rozstaw for n guests.
    void sizeScene(std::int32_t n);

    void resetSequencer();
};

} // namespace stukniecia
