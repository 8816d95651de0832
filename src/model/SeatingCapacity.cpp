#include "SeatingCapacity.h"

#include "SeatingArea.h"

#include <algorithm>

namespace stukniecia {
namespace {

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return a <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

// Cut the area into cells of rozstaw x rozstaw: two centres in one cell are
// closer than rozstaw on both axes, so a cell holds at most one guest; a grid
// with pitch rozstaw fills every cell, so the bound is also reached.
std::int64_t placeCapacity(const SceneSize& size)
{
    const SeatingArea area = SeatingArea::of(size);
    return ceilDiv(area.columns(), size.rozstaw) * ceilDiv(area.rows(), size.rozstaw);
}

std::int64_t colourCapacity(const SceneSize& size)
{
    return ceilDiv(SeatingArea::colours, size.rozstaw);
}

bool canEverBeSeated(std::int32_t n)
{
    // One guest is compared with nobody, so it always finds a place.
    if (n < 2)
        return true;
    const SceneSize size = SceneSize::forCount(n);
    return n <= std::min(placeCapacity(size), colourCapacity(size));
}

// No count above 65535 can be seated: every guest needs a colour of its own.
// Up to there the counts are tried one by one (a millisecond), since the
// capacities do not fall steadily with n.
std::int32_t largestSeatableCount()
{
    static const std::int32_t largest = [] {
        std::int32_t found = 1;
        for (std::int32_t n = 2; n <= SeatingArea::colours; ++n) {
            if (canEverBeSeated(n))
                found = n;
        }
        return found;
    }();
    return largest;
}

} // namespace stukniecia
