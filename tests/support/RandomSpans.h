#pragma once

#include "canvas/Snapshot.h"

#include <cstdint>

namespace stukniecia::testing {

// Row spans scattered over a picture of the given size, as a drawing
// changes it between two hand-overs: the same spans for the same seed on
// every machine, each at least one pixel long and inside its row.
class RandomSpans {
public:
    RandomSpans(int width, int height, std::uint32_t seed) : width_(width), height_(height), state_(seed) {}

    RowSpan next()
    {
        const int y = below(height_);
        const int begin = below(width_);
        const int end = begin + 1 + below(width_ - begin);
        return {y, begin, end};
    }

private:
    // A linear congruential step; plenty for scattering test spans.
    int below(int n)
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(n));
    }

    int width_;
    int height_;
    std::uint32_t state_;
};

} // namespace stukniecia::testing
