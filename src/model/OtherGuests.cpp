/*
 * Keeps the tallies that conflict looks up in step with the table while seating walks along it.
 * The constructor adds every entry but the one being seated, and moveOn shifts that gap to the
 * next guest; both go through count, which adds or takes away one entry's forbidden values.
 */
#include "model/OtherGuests.h"

#include <algorithm>

namespace stukniecia {

OtherGuests::OtherGuests(const std::vector<RMan>& mans, std::size_t seating, const SeatingArea& area,
                         std::int32_t rozstaw)
    : area_(area), rozstaw_(rozstaw), columns_(static_cast<std::size_t>(std::max<std::int64_t>(area.columns(), 0))),
      places_(columns_ * static_cast<std::size_t>(std::max<std::int64_t>(area.rows(), 0))),
      colours_(SeatingArea::colours)
{
    assert(mans.size() <= std::numeric_limits<std::uint16_t>::max());
    for (std::size_t m = 0; m < mans.size(); ++m)
        if (m != seating)
            count(mans[m], +1);
}

// next must still hold the values it was counted with, so this call comes before the next guest is
// redrawn; otherwise the wrong tallies would drop.
void OtherGuests::moveOn(const RMan& seated, const RMan& next)
{
    count(seated, +1);
    count(next, -1);
}

// An entry forbids the values closer than rozstaw to its own: centres in the
// square of side 2*rozstaw - 1 around it, colours in the range of that width.
void OtherGuests::count(const RMan& m, int delta)
{
    // The upper ends are exclusive, hence hi + 1, and an entry wholly out of reach yields an empty
    // range. With rozstaw 10 a colour of 5 gives c0 = 0 and c1 = 15, so 0 to 14 are counted.
    const auto clamp = [](std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::clamp(v, lo, hi + 1); };
    const std::int64_t reach = rozstaw_ - 1;

    const std::int64_t c0 = clamp(std::int64_t{m.color} - reach, 0, SeatingArea::colours - 1);
    const std::int64_t c1 = clamp(std::int64_t{m.color} + reach + 1, 0, SeatingArea::colours - 1);
    for (std::int64_t c = c0; c < c1; ++c)
        colours_[static_cast<std::size_t>(c)] += delta;

    const std::int64_t x0 = clamp(std::int64_t{m.x} - reach, area_.left, area_.right) - area_.left;
    const std::int64_t x1 = clamp(std::int64_t{m.x} + reach + 1, area_.left, area_.right) - area_.left;
    const std::int64_t y0 = clamp(std::int64_t{m.y} - reach, area_.top, area_.bottom) - area_.top;
    const std::int64_t y1 = clamp(std::int64_t{m.y} + reach + 1, area_.top, area_.bottom) - area_.top;
    for (std::int64_t y = y0; y < y1; ++y) {
        std::uint16_t* row = places_.data() + static_cast<std::size_t>(y) * columns_;
        for (std::int64_t x = x0; x < x1; ++x)
            row[x] += delta;
    }
}

} // namespace stukniecia
