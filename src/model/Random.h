#pragma once

#include <cstdint>
#include <functional>

namespace stukniecia {

// The process's one random source.

// An integer from 0 to n - 1, evenly spread; 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// Seeds the source from the high-resolution clock: RandSeed(clockSeed()).
void Randomize();

// The seed Randomize takes: the high-resolution clock's ticks now.
std::uint64_t clockSeed();

// Seeds the source with a fixed value: the same seed gives the same draws.
void RandSeed(std::uint64_t seed);

// Replaces the source while it lives, so tests can script the draws.
class RandomOverride {
public:
    explicit RandomOverride(std::function<std::int32_t(std::int32_t)> draw);
    ~RandomOverride();
    RandomOverride(const RandomOverride&) = delete;
    RandomOverride& operator=(const RandomOverride&) = delete;

private:
    std::function<std::int32_t(std::int32_t)> previous_;
};

} // namespace stukniecia
