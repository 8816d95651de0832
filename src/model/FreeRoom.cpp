#include "model/FreeRoom.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace stukniecia {
namespace {

// A closed range of values another entry forbids.
struct Blocked {
    std::int64_t first;
    std::int64_t last;
};

// Whether the ranges leave some value of first .. last uncovered.
bool leavesGap(std::vector<Blocked>& blocked, std::int64_t first, std::int64_t last)
{
    std::sort(blocked.begin(), blocked.end(), [](const Blocked& a, const Blocked& b) { return a.first < b.first; });
    std::int64_t next = first; // lowest value not yet known to be covered
    for (const Blocked& b : blocked) {
        if (b.first > next)
            break;
        next = std::max(next, b.last + 1);
        if (next > last)
            return false;
    }
    return next <= last;
}

// Values closer than rozstaw to v, that is v - rozstaw + 1 .. v + rozstaw - 1.
Blocked around(std::int32_t v, std::int32_t rozstaw)
{
    return {std::int64_t{v} - rozstaw + 1, std::int64_t{v} + rozstaw - 1};
}

} // namespace

bool hasFreeColour(const std::vector<RMan>& mans, std::size_t i, std::int32_t rozstaw)
{
    assert(i < mans.size());
    std::vector<Blocked> blocked;
    blocked.reserve(mans.size());
    for (std::size_t m = 0; m < mans.size(); ++m)
        if (m != i)
            blocked.push_back(around(mans[m].color, rozstaw));
    return leavesGap(blocked, 0, SeatingArea::colours - 1);
}

// A free centre, if there is one, can be slid left until it meets the area's
// edge or the right end of another entry's forbidden columns, without any new
// entry coming within reach. So only those columns need a look; in each, the
// entries that reach it must leave some row free.
bool hasFreePlace(const std::vector<RMan>& mans, std::size_t i, const SeatingArea& area, std::int32_t rozstaw)
{
    assert(i < mans.size());
    std::vector<std::int64_t> columns{area.left};
    for (std::size_t m = 0; m < mans.size(); ++m) {
        const std::int64_t after = std::int64_t{mans[m].x} + rozstaw;
        if (m != i && after > area.left && after <= area.right)
            columns.push_back(after);
    }

    std::vector<Blocked> blocked;
    blocked.reserve(mans.size());
    for (const std::int64_t x : columns) {
        blocked.clear();
        for (std::size_t m = 0; m < mans.size(); ++m)
            if (m != i && std::llabs(x - mans[m].x) < rozstaw)
                blocked.push_back(around(mans[m].y, rozstaw));
        if (leavesGap(blocked, area.top, area.bottom))
            return true;
    }
    return false;
}

} // namespace stukniecia
