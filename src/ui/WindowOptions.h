#pragma once

#include <cstdint>
#include <optional>

namespace stukniecia {

// What the command line sets in the window before it opens.
struct WindowOptions {
    std::int32_t guests = 4;            // the spin field's value
    std::optional<std::uint64_t> seed;  // seeds the random source; the clock when empty
    bool fullScreen = false;            // opens full screen
    bool smooth = false;                // "Wygładzaj obraz" on
};

} // namespace stukniecia
