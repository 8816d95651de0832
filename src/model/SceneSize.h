#pragma once

#include <cstdint>

namespace stukniecia {

// The picture and circle sizes that follow from a guest count.
struct SceneSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t promien = 0;
    std::int32_t rozstaw = 0;

    // Defined for every count from 0 to the 32-bit maximum.
    static SceneSize forCount(std::int32_t n);

    friend bool operator==(const SceneSize&, const SceneSize&) = default;
};

} // namespace stukniecia
