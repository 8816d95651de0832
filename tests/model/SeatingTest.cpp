#include "model/FreeRoom.h"
#include "model/ModelErrors.h"
#include "model/Random.h"
#include "model/Scene.h"
#include "model/Seating.h"
#include "model/SeatingCapacity.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace stukniecia {
namespace {

Scene sceneFor(std::int32_t n)
{
    Scene scene;
    scene.resizeTable(n);
    scene.sizeScene(n);
    return scene;
}

// Seating as plainly as it can be written, with no watch for a jam: the
// program's seating must draw exactly as this does.
void seatPlainly(Scene& s)
{
    const std::int32_t p = s.promien;
    for (std::size_t i = 0; i < s.mans.size();) {
        RMan& c = s.mans[i];
        c.x = Random(s.width - 4 * p) + 2 * p;
        c.y = Random(s.height - 4 * p) + 2 * p;
        c.color = Random(0xFFFF);
        bool znaleziono = false;
        for (std::size_t m = 0; m < s.mans.size() && !znaleziono; ++m) {
            if (m == i)
                continue;
            const RMan& o = s.mans[m];
            znaleziono = znaleziono || (std::abs(c.x - o.x) < s.rozstaw && std::abs(c.y - o.y) < s.rozstaw);
            znaleziono = znaleziono || std::abs(c.color - o.color) < s.rozstaw;
        }
        if (!znaleziono)
            ++i;
    }
}

void expectSpacedApartInside(const Scene& s)
{
    const std::int32_t p = s.promien;
    for (std::size_t i = 0; i < s.mans.size(); ++i) {
        const RMan& a = s.mans[i];
        EXPECT_GE(a.x, 2 * p);
        EXPECT_LE(a.x, s.width - 2 * p - 1);
        EXPECT_GE(a.y, 2 * p);
        EXPECT_LE(a.y, s.height - 2 * p - 1);
        EXPECT_GE(a.color, 0);
        EXPECT_LE(a.color, 65534);
        for (std::size_t m = i + 1; m < s.mans.size(); ++m) {
            const RMan& b = s.mans[m];
            EXPECT_TRUE(std::abs(a.x - b.x) >= s.rozstaw || std::abs(a.y - b.y) >= s.rozstaw) << i << " " << m;
            EXPECT_GE(std::abs(a.color - b.color), s.rozstaw) << i << " " << m;
        }
    }
}

// Hands out the given draws in order, then fails the test if asked for more.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::deque<std::int32_t> draws) : draws_(std::move(draws)) {}

    // What seating draws from.
    Draw draw()
    {
        return [this](std::int32_t n) { return next(n); };
    }

    const std::vector<std::int32_t>& asked() const { return asked_; }

private:
    std::int32_t next(std::int32_t n)
    {
        asked_.push_back(n);
        if (draws_.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const std::int32_t v = draws_.front();
        draws_.pop_front();
        return v;
    }

    std::deque<std::int32_t> draws_;
    std::vector<std::int32_t> asked_;
};

TEST(Seating, EmptyTableDrawsNothing)
{
    Scene scene = sceneFor(0);
    ScriptedDraws none({});
    EXPECT_EQ(seatGuests(scene, none.draw()), 0);
    EXPECT_TRUE(none.asked().empty());
}

TEST(Seating, LoneGuestTakesItsFirstCandidateDrawnXThenYThenColour)
{
    Scene scene = sceneFor(1);
    ScriptedDraws draws({5, 7, 0});
    EXPECT_EQ(seatGuests(scene, draws.draw()), 1);
    const std::int32_t p = scene.promien;
    EXPECT_EQ(draws.asked(), (std::vector<std::int32_t>{1280 - 4 * p, 1024 - 4 * p, 65535}));
    EXPECT_EQ(scene.mans[0], (RMan{5 + 2 * p, 7 + 2 * p, 0}));
}

// Entry 1 still holds an old guest at (200, 300) in colour 1000. Guest 0 must
// keep away from it, and exactly rozstaw apart is far enough.
TEST(Seating, CandidatesKeepAwayFromEntriesNotSeatedYet)
{
    Scene scene = sceneFor(2);
    const std::int32_t p = scene.promien;
    const std::int32_t r = scene.rozstaw;
    scene.mans[1] = {200, 300, 1000};
    ScriptedDraws draws({
        200 - 2 * p + r - 1, 300 - 2 * p, 5000,      // too near on both axes
        200 - 2 * p, 300 - 2 * p + r - 1, 5000,      // too near on both axes
        200 - 2 * p, 300 - 2 * p, 1000 + r - 1,      // same place, colour too near
        200 - 2 * p + r, 300 - 2 * p, 1000 + r,      // rozstaw apart on x and in colour: seated
        0, 0, 1000 + r + 1,                          // guest 1: colour too near guest 0
        0, 0, 1000 + 2 * r,                          // seated
    });
    EXPECT_EQ(seatGuests(scene, draws.draw()), 6);
    EXPECT_EQ(scene.mans[0], (RMan{200 + r, 300, 1000 + r}));
    EXPECT_EQ(scene.mans[1], (RMan{2 * p, 2 * p, 1000 + 2 * r}));
}

TEST(Seating, FreshTableKeepsEveryColourButTheLastAwayFromZero)
{
    RandSeed(11);
    Scene scene = sceneFor(40);
    seatGuests(scene);
    for (std::size_t i = 0; i + 1 < scene.mans.size(); ++i)
        EXPECT_GE(scene.mans[i].color, scene.rozstaw) << i;
}

struct SeatingCase {
    std::int32_t guests;
    std::uint64_t seed;
};

class SeatingRuns : public ::testing::TestWithParam<SeatingCase> {};

TEST_P(SeatingRuns, SeatsEveryoneApartExactlyAsThePlainDrawingDoes)
{
    const SeatingCase c = GetParam();
    Scene seated = sceneFor(c.guests);
    Scene plain = seated;
    Scene ownSource = seated;
    RandSeed(c.seed);
    seatGuests(seated);
    RandSeed(c.seed);
    seatPlainly(plain);
    EXPECT_EQ(seated.mans, plain.mans);
    expectSpacedApartInside(seated);
    RandomSource source(c.seed);
    seatGuests(ownSource, [&source](std::int32_t n) { return source.below(n); });
    EXPECT_EQ(ownSource.mans, plain.mans);

    // A second start with the same count compares with the old places too.
    RandSeed(c.seed + 1000);
    seatGuests(seated);
    RandSeed(c.seed + 1000);
    seatPlainly(plain);
    EXPECT_EQ(seated.mans, plain.mans);
    expectSpacedApartInside(seated);
}

INSTANTIATE_TEST_SUITE_P(Counts, SeatingRuns,
                         ::testing::Values(SeatingCase{2, 1}, SeatingCase{10, 2}, SeatingCase{100, 3},
                                         SeatingCase{150, 4}, SeatingCase{195, 5}, SeatingCase{195, 6},
                                         // The largest count accepted, with one of the few seeds that seat it.
                                         SeatingCase{largestSeatedCount, 887}),
                         [](const auto& info) {
                             return "Guests" + std::to_string(info.param.guests) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// A picture with a single free column left for guest 0: a long run of refused
// candidates is no jam as long as a place exists.
TEST(SeatingJam, ManyRefusalsAreNoJamWhileAPlaceIsLeft)
{
    Scene scene;
    scene.mans = {{0, 0, 0}, {3, 3, 100}};
    scene.width = 9; // centres 2 .. 6; entry 1 blocks 2 .. 5
    scene.height = 7;
    scene.promien = 1;
    scene.rozstaw = 3;

    std::deque<std::int32_t> draws;
    for (int refused = 0; refused < 3000; ++refused)
        draws.insert(draws.end(), {0, 0, 0});
    draws.insert(draws.end(), {4, 0, 0,   // guest 0 at (6, 2), colour 0
                               0, 0, 50}); // guest 1 at (2, 2), colour 50
    ScriptedDraws script(draws);

    EXPECT_EQ(seatGuests(scene, script.draw()), 3002);
    EXPECT_EQ(scene.mans[0], (RMan{6, 2, 0}));
    EXPECT_EQ(scene.mans[1], (RMan{2, 2, 50}));
}

TEST(SeatingJam, NoPlaceLeftIsReportedWithTheCountSeated)
{
    Scene scene;
    scene.mans = {{0, 0, 0}, {3, 3, 100}};
    scene.width = 8; // centres 2 .. 5, all within reach of entry 1
    scene.height = 7;
    scene.promien = 1;
    scene.rozstaw = 3;
    RandSeed(1);
    try {
        seatGuests(scene);
        FAIL() << "no jam reported";
    } catch (const SeatingJam& e) {
        EXPECT_STREQ(e.what(), "Zabrakło miejsca przy stole: posadzono 0 z 2 biesiadników. Spróbuj ponownie.");
        EXPECT_EQ(e.seated, 0);
        EXPECT_EQ(e.count, 2);
    }
}

TEST(SeatingJam, NoColourLeftIsReported)
{
    Scene scene;
    scene.mans = {{0, 0, 0}, {1000000, 1000000, 30000}};
    scene.width = 12;
    scene.height = 12;
    scene.promien = 1;
    scene.rozstaw = 40000; // entry 1 blocks every colour from 0 to 65534, but no place
    RandSeed(1);
    EXPECT_THROW(seatGuests(scene), SeatingJam);
}

// Seating has no bound of its own: counts the table refuses still end in a
// jam rather than in drawing forever.
class CrowdedCounts : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(CrowdedCounts, RunIntoAJamInsteadOfDrawingForever)
{
    const std::int32_t n = GetParam();
    RandSeed(static_cast<std::uint64_t>(n));
    Scene scene;
    scene.mans.resize(static_cast<std::size_t>(n));
    scene.sizeScene(n);
    try {
        seatGuests(scene);
        FAIL() << "all " << n << " seated";
    } catch (const SeatingJam& e) {
        EXPECT_LT(e.seated, n);
        EXPECT_EQ(e.count, n);
    }
}

INSTANTIATE_TEST_SUITE_P(AboveTheLargestAccepted, CrowdedCounts, ::testing::Values(210, 250, 266),
                         [](const auto& info) { return "Guests" + std::to_string(info.param); });

// What a jam advises follows how often the count is seated at all: another
// try where one often helps, fewer guests where it seldom does. A run of a
// given seed is tried again only with another seed.
TEST(SeatingJam, AdviceFitsTheCountAndHowItCanBeTriedAgain)
{
    using Retry = SeatingJam::Retry;
    const std::string often = ": tylu biesiadników udaje się rozsadzić tylko czasem, zależnie od ziarna, a do 195 zawsze.";
    const std::string seldom = "Zmniejsz ich liczbę: tylu biesiadników udaje się rozsadzić rzadko, kilka razy na "
                               "dziesięć tysięcy prób; do 205 czasem, a do 195 zawsze.";
    const struct {
        std::int32_t count;
        Retry retry;
        std::string advice;
    } cases[] = {
        {largestAlwaysSeated, Retry::again, "Spróbuj ponownie."},
        {largestAlwaysSeated, Retry::anotherSeed, "Podaj inne --seed."},
        {largestAlwaysSeated + 1, Retry::again, "Spróbuj ponownie" + often},
        {largestOftenSeated, Retry::anotherSeed, "Podaj inne --seed" + often},
        {largestOftenSeated + 1, Retry::again, seldom},
        {largestSeatedCount, Retry::anotherSeed, seldom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(SeatingJam::message(150, c.count, c.retry),
                  "Zabrakło miejsca przy stole: posadzono 150 z " + std::to_string(c.count) + " biesiadników. " +
                      c.advice);
    }
}

struct RoomCase {
    const char* what;
    std::vector<RMan> mans;
    bool place;
    bool colour;
};

class FreeRoomCases : public ::testing::TestWithParam<RoomCase> {};

// Area of centres 10 .. 29 by 10 .. 19, rozstaw 5; guest 0 is the one asking.
TEST_P(FreeRoomCases, TellsWhetherAnyPlaceOrColourIsLeft)
{
    const RoomCase& c = GetParam();
    const SeatingArea area{10, 10, 29, 19};
    EXPECT_EQ(hasFreePlace(c.mans, 0, area, 5), c.place) << c.what;
    EXPECT_EQ(hasFreeColour(c.mans, 0, 5), c.colour) << c.what;
}

std::vector<RMan> coveringGrid(std::int32_t lastColumn)
{
    std::vector<RMan> mans{{0, 0, 0}};
    std::int32_t colour = 100;
    for (std::int32_t x = 14; x <= lastColumn; x += 9)
        for (std::int32_t y = 14; y <= 23; y += 9)
            mans.push_back({x, y, colour += 20});
    return mans;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FreeRoomCases,
    ::testing::Values(RoomCase{"alone", {{15, 15, 7}}, true, true},
                    RoomCase{"own old values do not count", {{15, 15, 7}, {80, 80, 100}}, true, true},
                    RoomCase{"grid covers the area", coveringGrid(32), false, true},
                    RoomCase{"grid leaves the last column", coveringGrid(23), true, true},
                    RoomCase{"colours 0 to 65534 covered",
                             [] {
                                 std::vector<RMan> mans{{0, 0, 0}};
                                 for (std::int32_t c = 4; c < 65535 + 9; c += 9)
                                     mans.push_back({1000, 1000, c});
                                 return mans;
                             }(),
                             true, false},
                    RoomCase{"one colour left at the top",
                             [] {
                                 std::vector<RMan> mans{{0, 0, 0}};
                                 for (std::int32_t c = 4; c < 65530; c += 9)
                                     mans.push_back({1000, 1000, c});
                                 return mans;
                             }(),
                             true, true}),
    [](const auto& info) { return testing::caseName(info.param.what); });

} // namespace
} // namespace stukniecia
