#pragma once

#include "model/RMan.h"
#include "model/SeatingArea.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

namespace stukniecia {

// The entries of the table other than the guest being seated, kept as counts
// of how many entries forbid each centre of the seating area and each colour.
// A candidate is then tested in two look-ups instead of a scan of the table;
// whether it conflicts does not depend on the order entries are looked at, so
// the answer is exactly that of the scan.
class OtherGuests {
public:
    // At most 65535 entries, so that no count outgrows its 16 bits.
    OtherGuests(const std::vector<RMan>& mans, std::size_t seating, const SeatingArea& area, std::int32_t rozstaw);

    // Too near on both axes, or in colour, to some entry. The candidate lies
    // in the seating area and its colour in 0 .. 65534, as every draw does.
    bool conflict(const RMan& candidate) const
    {
        assert(candidate.x >= area_.left && candidate.x <= area_.right);
        assert(candidate.y >= area_.top && candidate.y <= area_.bottom);
        assert(candidate.color >= 0 && candidate.color < SeatingArea::colours);
        return colours_[static_cast<std::size_t>(candidate.color)] != 0 ||
               places_[static_cast<std::size_t>(candidate.y - area_.top) * columns_ +
                       static_cast<std::size_t>(candidate.x - area_.left)] != 0;
    }

    // Guest `seated` has its place; the next guest's old entry leaves the set.
    void moveOn(const RMan& seated, const RMan& next);

private:
    void count(const RMan& m, int delta);

    SeatingArea area_;
    std::int32_t rozstaw_ = 0;
    std::size_t columns_ = 0;
    // Up to every entry of the table can forbid one value, so a byte is too small.
    std::vector<std::uint16_t> places_;  // row by row over the seating area
    std::vector<std::uint16_t> colours_; // 0 .. 65534
};

} // namespace stukniecia
