#include "model/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace stukniecia {
namespace {

TEST(Random, StaysWithinZeroToNMinusOne)
{
    RandSeed(1);
    for (const std::int32_t n : {1, 2, 3, 7, 65535, 2147483647}) {
        for (int draw = 0; draw < 1000; ++draw) {
            const std::int32_t v = Random(n);
            ASSERT_GE(v, 0) << "n = " << n;
            ASSERT_LT(v, n) << "n = " << n;
        }
    }
}

TEST(Random, EmptyOrNegativeRangeGivesZero)
{
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

TEST(Random, SameSeedGivesSameDraws)
{
    auto draws = [] {
        std::vector<std::int32_t> v;
        for (int i = 0; i < 100; ++i)
            v.push_back(Random(1000));
        return v;
    };
    RandSeed(42);
    const auto first = draws();
    RandSeed(42);
    EXPECT_EQ(draws(), first);
    RandSeed(43);
    EXPECT_NE(draws(), first);
}

// A rough check that no value is starved or favoured: each of 7 buckets gets
// its share of 70000 draws within 3%.
TEST(Random, SpreadsEvenly)
{
    RandSeed(7);
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i)
        ++counts[Random(7)];
    for (const int c : counts)
        EXPECT_NEAR(c, 10000, 300);
}

// What makes any run of the window made again: the seed read at some point
// of the stream starts a stream that draws on from there, and a source of
// one's own draws what the process's source draws from the same seed,
// leaving that one alone.
TEST(Random, SeedNowContinuesTheStreamAndOwnSourcesMatchTheProcesss)
{
    RandSeed(9);
    for (int i = 0; i < 37; ++i)
        Random(1000);
    const std::uint64_t now = randomSeedNow();
    std::vector<std::int32_t> process;
    for (int i = 0; i < 50; ++i)
        process.push_back(Random(1000));

    RandSeed(123);
    RandomSource own(now);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.push_back(own.below(1000));
    EXPECT_EQ(drawn, process);
    EXPECT_EQ(randomSeedNow(), 123u);

    RandSeed(now);
    EXPECT_EQ(Random(1000), process.front());
}

} // namespace
} // namespace stukniecia
