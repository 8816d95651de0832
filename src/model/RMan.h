#pragma once

#include <cstdint>

namespace stukniecia {

// One guest: the centre of its circle and its colour (0x00BBGGRR, 0..65534 once seated).
struct RMan {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t color = 0;

    friend bool operator==(const RMan&, const RMan&) = default;
};

} // namespace stukniecia
