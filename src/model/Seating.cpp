#include "model/Seating.h"

#include "model/FreeRoom.h"
#include "model/ModelErrors.h"
#include "model/OtherGuests.h"
#include "model/Random.h"
#include "model/SeatingArea.h"

#include <cassert>

namespace stukniecia {
namespace {

// Candidates a guest may be refused before seating asks whether any place and
// colour is left for it at all. The answer costs about as much as a few
// hundred candidates, and while the guest waits nothing else in the table
// moves, so one look per guest settles it.
constexpr std::int64_t refusalsBeforeJamCheck = 1024;

// Three draws in this order: x, y, colour.
void drawCandidate(RMan& guest, const SeatingArea& area, const Draw& draw)
{
    guest.x = draw(static_cast<std::int32_t>(area.columns())) + area.left;
    guest.y = draw(static_cast<std::int32_t>(area.rows())) + area.top;
    guest.color = draw(SeatingArea::colours);
}

bool jammed(const std::vector<RMan>& mans, std::size_t i, const SeatingArea& area, std::int32_t rozstaw)
{
    return !hasFreeColour(mans, i, rozstaw) || !hasFreePlace(mans, i, area, rozstaw);
}

} // namespace

std::int64_t seatGuests(Scene& scene, const Draw& draw)
{
    const SeatingArea area = SeatingArea::of({scene.width, scene.height, scene.promien, scene.rozstaw});
    auto& mans = scene.mans;
    assert(mans.empty() || (area.columns() > 0 && area.rows() > 0));
    // Every candidate is compared with every other entry, those not seated
    // yet in this start included.
    OtherGuests others(mans, 0, area, scene.rozstaw);
    std::int64_t candidates = 0;
    std::int64_t refusals = 0;
    for (std::size_t i = 0; i < mans.size();) {
        drawCandidate(mans[i], area, draw);
        ++candidates;
        if (!others.conflict(mans[i])) {
            if (i + 1 < mans.size())
                others.moveOn(mans[i], mans[i + 1]);
            ++i;
            refusals = 0;
        } else if (++refusals == refusalsBeforeJamCheck && jammed(mans, i, area, scene.rozstaw)) {
            throw SeatingJam(static_cast<std::int32_t>(i), static_cast<std::int32_t>(mans.size()));
        }
    }
    return candidates;
}

std::int64_t seatGuests(Scene& scene)
{
    return seatGuests(scene, Random);
}

} // namespace stukniecia
