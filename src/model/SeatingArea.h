#pragma once

#include "model/SceneSize.h"

#include <cstdint>

namespace stukniecia {

// Where seating may put a centre and which colours it may draw: centres from
// 2*promien to size - 2*promien - 1 on each axis, so every circle lies inside
// the picture with promien to spare; colours from 0 to 65534.
struct SeatingArea {
    static constexpr std::int32_t colours = 0xFFFF;

    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;   // last column, inclusive
    std::int32_t bottom = 0;  // last row, inclusive

    static SeatingArea of(const SceneSize& size)
    {
        const std::int32_t margin = 2 * size.promien;
        return {margin, margin, size.width - margin - 1, size.height - margin - 1};
    }

    std::int64_t columns() const { return std::int64_t{right} - left + 1; }
    std::int64_t rows() const { return std::int64_t{bottom} - top + 1; }
};

} // namespace stukniecia
