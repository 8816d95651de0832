/*
 * Checks how a scene gets its picture size and guest spacing from a guest count, how its table of
 * guests is resized or refuses a count, and how its sequencer fields are cleared. The sizing rows
 * run as separate parameterized tests, each on a new scene. The resize tests loop over their cases
 * on one fixture scene, so they refill the table before each call. Expected tables are built by
 * the same helper that fills the scene, which lets whole vectors be compared.
 */
#include "model/ModelErrors.h"
#include "model/Scene.h"
#include "model/SceneSize.h"
#include "model/SeatingCapacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace stukniecia {
namespace {

struct SizeCase {
    std::int32_t n;
    // In each row rozstaw is promien + 7, from 6 and 13 for no guests to 131078 and 131085 for the
    // largest count.
    SceneSize expected;
};

class SceneSizeTable : public testing::TestWithParam<SizeCase> {};

TEST_P(SceneSizeTable, FollowsTheSizingRule)
{
    const SizeCase& c = GetParam();
    Scene scene;
    scene.sizeScene(c.n);
    EXPECT_EQ(scene.width, c.expected.width);
    EXPECT_EQ(scene.height, c.expected.height);
    EXPECT_EQ(scene.promien, c.expected.promien);
    EXPECT_EQ(scene.rozstaw, c.expected.rozstaw);
}

INSTANTIATE_TEST_SUITE_P(TellingCounts, SceneSizeTable,
                         testing::Values(SizeCase{0, {1280, 1024, 6, 13}}, SizeCase{1, {1280, 1024, 9, 16}},
                                         SizeCase{2, {1280, 1024, 10, 17}}, SizeCase{4, {1280, 1024, 12, 19}},
                                         SizeCase{10, {1280, 1024, 15, 22}}, SizeCase{50, {1280, 1024, 26, 33}},
                                         SizeCase{100, {1280, 1024, 34, 41}}, SizeCase{195, {1280, 1024, 45, 52}},
                                         SizeCase{196, {1280, 1024, 46, 53}}, SizeCase{200, {1280, 1024, 46, 53}},
                                         // 1364 x 1023: the height alone is short, yet both sides go to the floor.
                                         SizeCase{1163, {1280, 1024, 102, 109}},
                                         SizeCase{1164, {1365, 1024, 102, 109}},
                                         // 8 * n overflows 32 bits here; the sizes must not.
                                         SizeCase{std::numeric_limits<std::int32_t>::max(),
                                                  {1853638, 1390229, 131078, 131085}}),
                         [](const auto& info) { return "Guests" + std::to_string(info.param.n); });

class TableResize : public testing::Test {
protected:
    // Entry i holds (i, 10i, 100i) counted from 1, so no entry is all zeros and a kept entry can't
    // be mistaken for a new one or for its neighbour.
    static std::vector<RMan> numbered(int n)
    {
        std::vector<RMan> v;
        for (int i = 1; i <= n; ++i)
            v.push_back({i, 10 * i, 100 * i});
        return v;
    }

    Scene scene;
};

// Shorter, longer, the same, empty, and up to the largest count accepted.
TEST_F(TableResize, KeepsTheFirstEntriesAndZeroesTheNewOnes)
{
    const struct {
        int from;
        std::int32_t to;
    } cases[] = {{5, 3}, {3, 5}, {5, 5}, {4, 0}, {0, 0}, {0, 1}, {2, 195}, {3, largestSeatedCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        scene.mans = numbered(c.from);
        scene.resizeTable(c.to);
        auto expected = numbered(std::min(c.from, c.to));
        // Growing value-initializes the added entries: from 3 to 5 this gives entries 1 to 3
        // followed by two zeroed ones. When shrinking, the size already matches and nothing
        // changes.
        expected.resize(static_cast<std::size_t>(c.to));
        EXPECT_EQ(scene.mans, expected);
        // For an empty table this expects -1, so a loop from 0 to high() runs no times.
        EXPECT_EQ(scene.high(), c.to - 1);
    }
}

// Each refusal tells the user why, and the table stays as it was.
TEST_F(TableResize, RefusedCountsChangeNothing)
{
    // The count in the message is the one asked for, while the limit of 208 is largestSeatedCount,
    // which is why the first count refused is 209.
    const std::string refused = " biesiadników: obraz pomieści najwyżej 208.";
    const struct {
        std::int32_t n;
        std::string message;
    } cases[] = {
        {-1, "Range check error"},
        {std::numeric_limits<std::int32_t>::min(), "Range check error"},
        {largestSeatedCount + 1, "Nie da się rozsadzić 209" + refused},
        {267, "Nie da się rozsadzić 267" + refused},
        {100000, "Nie da się rozsadzić 100000" + refused},
        {std::numeric_limits<std::int32_t>::max(), "Nie da się rozsadzić 2147483647" + refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        scene.mans = numbered(4);
        // Negative counts and counts that are too large are reported by different exception types.
        // Either handler is accepted here, so it is the message that tells the two refusals apart.
        // ADD_FAILURE doesn't leave the loop, so the remaining counts are still tried.
        try {
            scene.resizeTable(c.n);
            ADD_FAILURE() << "accepted";
        } catch (const RangeError& e) {
            EXPECT_EQ(e.what(), c.message);
        } catch (const SeatingRefused& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(scene.mans, numbered(4));
    }
}

TEST(SceneSequencerState, ResetPutsCursorAndCounterToZero)
{
    Scene scene;
    scene.k = 3;
    scene.l = 5;
    scene.licznik = 9;
    scene.resetSequencer();
    EXPECT_EQ(scene.k, 0);
    EXPECT_EQ(scene.l, 0);
    EXPECT_EQ(scene.licznik, 0);
}

} // namespace
} // namespace stukniecia
