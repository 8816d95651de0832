#pragma once

#include <cstdint>

namespace stukniecia {

// How often seating seats every guest of a first start in the 1280 × 1024
// picture (that of every count up to 1163), measured over seeds 1 to 1000
// as the export seats a run, and from 206 to 212 over seeds 1 to 10,000
// (bench_seating --benchmark_filter=SeatedOverSeeds, --seeds=10000 for the
// second; the table is in the README). Seating itself has no bound; these say what a user may
// expect of a count, and above largestSeatedCount no seed measured ever
// seated everyone, so such counts are refused before anything changes.
// From 267 on the picture has fewer places rozstaw apart than guests, so
// no seed ever can.
enum class SeatingChance {
    always,    // up to 195: every seed
    sometimes, // 196 to 205: from 85 % of the seeds down to 14 %
    rarely,    // 206 to 208: from 7 seeds in 10,000 down to 3
    never,     // above 208: none of 10,000
};

constexpr std::int32_t largestAlwaysSeated = 195;
constexpr std::int32_t largestOftenSeated = 205;
constexpr std::int32_t largestSeatedCount = 208;

constexpr SeatingChance seatingChance(std::int32_t count)
{
    if (count <= largestAlwaysSeated)
        return SeatingChance::always;
    if (count <= largestOftenSeated)
        return SeatingChance::sometimes;
    if (count <= largestSeatedCount)
        return SeatingChance::rarely;
    return SeatingChance::never;
}

} // namespace stukniecia
