/*
 * Composes the user's texts for a count that is refused and for seating that ran out of room. Each
 * constructor builds its whole translated message up front and hands it to Failure, with the
 * numbers put in as decimal text for %1 and %2. A jam's text has two parts: how far seating got,
 * then advice chosen by seatingChance and by how the user can retry.
 */
#include "model/ModelErrors.h"

#include "language/Translation.h"
#include "model/SeatingCapacity.h"

namespace stukniecia {

namespace {

std::string number(std::int32_t n)
{
    return std::to_string(n);
}

// For 200 guests the advice is to try again and names 195 as the count that always works; for 207
// it is to take fewer and names 205 and 195, whatever retry says.
std::string adviceAfterJam(std::int32_t count, SeatingJam::Retry retry)
{
    const bool again = retry == SeatingJam::Retry::again;
    switch (seatingChance(count)) {
    case SeatingChance::always:
        return again ? translated("Seating", "Spróbuj ponownie.") : translated("Seating", "Podaj inne --seed.");
    case SeatingChance::sometimes:
        return withArguments(again ? translated("Seating", "Spróbuj ponownie: tylu biesiadników udaje się rozsadzić "
                                                           "tylko czasem, zależnie od ziarna, a do %1 zawsze.")
                                   : translated("Seating", "Podaj inne --seed: tylu biesiadników udaje się rozsadzić "
                                                           "tylko czasem, zależnie od ziarna, a do %1 zawsze."),
                             {number(largestAlwaysSeated)});
    case SeatingChance::rarely:
    case SeatingChance::never:
        break;
    }
    return withArguments(translated("Seating", "Zmniejsz ich liczbę: tylu biesiadników udaje się rozsadzić rzadko, "
                                               "kilka razy na dziesięć tysięcy prób; do %1 czasem, a do %2 zawsze."),
                         {number(largestOftenSeated), number(largestAlwaysSeated)});
}

} // namespace

SeatingRefused::SeatingRefused(std::int32_t count)
    : Failure(withArguments(translated("Seating", "Nie da się rozsadzić %1 biesiadników: obraz pomieści najwyżej %2."),
                            {number(count), number(largestSeatedCount)}))
{
}

// Here seated and count mean the parameters, so message gets valid numbers although the base is
// built before the members.
SeatingJam::SeatingJam(std::int32_t seated, std::int32_t count)
    : Failure(message(seated, count, Retry::again)), seated(seated), count(count)
{
}

std::string SeatingJam::message(std::int32_t seated, std::int32_t count, Retry retry)
{
    return withArguments(translated("Seating", "Zabrakło miejsca przy stole: posadzono %1 z %2 biesiadników."),
                         {number(seated), number(count)}) +
           " " + adviceAfterJam(count, retry);
}

} // namespace stukniecia
