/*
 * Generates the random integers and holds the process's one source, which the free functions share
 * through source(). Until it is seeded it runs from seed 0.
 */
#include "model/Random.h"

#include <chrono>

namespace stukniecia {
namespace {

RandomSource& source()
{
    static RandomSource s;
    return s;
}

} // namespace

std::uint64_t RandomSource::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Lemire's multiply-and-reject: exactly uniform over 0 .. n-1.
std::int32_t RandomSource::below(std::int32_t n)
{
    // Returns without drawing, so the stream stays where it was.
    if (n <= 0)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = (next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // Unsigned negation makes this 2^32 mod n: for n = 10 it is 6, so low words 0 to 5 are
        // redrawn and each result keeps equally many accepted draws behind it.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
        while (low < threshold) {
            product = (next() >> 32) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32);
}

std::int32_t Random(std::int32_t n)
{
    return source().below(n);
}

void Randomize()
{
    RandSeed(clockSeed());
}

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void RandSeed(std::uint64_t seed)
{
    source() = RandomSource(seed);
}

std::uint64_t randomSeedNow()
{
    return source().seed();
}

} // namespace stukniecia
