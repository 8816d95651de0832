/*
 * Steps the sequencer through whole runs and checks which guests clink, in what order and on which
 * tick the run ends. Each nextClink call either leaves the next pair in the scene's k and l and
 * counts it in licznik, or returns End. The scene carries all the progress between calls, so
 * resetting it is enough to start over.
 */
#include "model/Scene.h"
#include "model/Sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace stukniecia {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Scene sceneOf(int guests)
{
    Scene scene;
    scene.resizeTable(guests);
    scene.resetSequencer();
    return scene;
}

// Runs to the end; returns the pairs in order and the tick the end came on.
std::pair<Pairs, int> play(Scene& scene)
{
    Pairs pairs;
    // The loop has no bound of its own and relies on nextClink returning End. The End tick is
    // counted in the result but adds no pair: 4 guests give 6 pairs and end on tick 7.
    for (int tick = 1;; ++tick) {
        if (nextClink(scene) == ClinkOutcome::End)
            return {pairs, tick};
        pairs.emplace_back(scene.k, scene.l);
        EXPECT_EQ(scene.licznik, tick);
    }
}

struct SequenceCase {
    int guests;
    Pairs pairs;
};

class Sequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, VisitsEveryPairOnceThenEnds)
{
    const SequenceCase& c = GetParam();
    Scene scene = sceneOf(c.guests);
    const auto [pairs, endTick] = play(scene);
    EXPECT_EQ(pairs, c.pairs);
    EXPECT_EQ(endTick, static_cast<int>(c.pairs.size()) + 1);
    // The call that returned End must leave the counter at the number of clinks; with no guests or
    // one it stays 0.
    EXPECT_EQ(scene.licznik, static_cast<int>(c.pairs.size()));
}

INSTANTIATE_TEST_SUITE_P(SmallTables, Sequences,
                         testing::Values(SequenceCase{0, {}}, SequenceCase{1, {}}, SequenceCase{2, {{0, 1}}},
                                         SequenceCase{3, {{0, 1}, {0, 2}, {1, 2}}},
                                         SequenceCase{4, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}}),
                         [](const auto& info) { return "Guests" + std::to_string(info.param.guests); });

TEST(Sequencer, HundredGuestsClinkNTimesNMinusOneHalfTimes)
{
    Scene scene = sceneOf(100);
    const auto [pairs, endTick] = play(scene);
    EXPECT_EQ(pairs.size(), 4950u);
    EXPECT_EQ(endTick, 4951);
    EXPECT_EQ(scene.licznik, 4950);
    EXPECT_EQ(pairs.back(), std::make_pair(98, 99));
}

TEST(Sequencer, ResetInTheMiddleStartsAgainFromTheFirstPair)
{
    Scene scene = sceneOf(4);
    nextClink(scene);
    nextClink(scene);
    // Two clinks have brought the cursor to (0, 2), so without the reset the next pair would be
    // (0, 3) and the counter 3.
    scene.resetSequencer();
    ASSERT_EQ(nextClink(scene), ClinkOutcome::Clink);
    EXPECT_EQ(std::make_pair(scene.k, scene.l), std::make_pair(0, 1));
    EXPECT_EQ(scene.licznik, 1);
}

} // namespace
} // namespace stukniecia
