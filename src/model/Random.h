#pragma once

#include <cstdint>

namespace stukniecia {

// A stream of random integers: splitmix64, one 64-bit word of state, every
// seed valid, good enough spread for placing circles and cheap enough for
// tens of thousands of draws.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    // An integer from 0 to n - 1, evenly spread; 0 when n <= 0.
    std::int32_t below(std::int32_t n);

    // The seed of a source that draws what this one draws next: the state
    // itself, so every point of a stream can be started again.
    std::uint64_t seed() const { return state_; }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

// The process's one random source, the window's.

// An integer from 0 to n - 1, evenly spread; 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// Seeds the source from the high-resolution clock: RandSeed(clockSeed()).
void Randomize();

// The seed Randomize takes: the high-resolution clock's ticks now.
std::uint64_t clockSeed();

// Seeds the source with a fixed value: the same seed gives the same draws.
void RandSeed(std::uint64_t seed);

// The seed that gives the source's next draws: RandSeed(randomSeedNow())
// changes nothing.
std::uint64_t randomSeedNow();

} // namespace stukniecia
