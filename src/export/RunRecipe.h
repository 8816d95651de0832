#pragma once

#include "render/StartColours.h"

#include <cstdint>
#include <optional>

namespace stukniecia {

// What makes a run again, in the window, on the command line and in a
// video the window saves: its guest count, the seed with which the export
// seats the guests where the run seated them, the colours its start found,
// and the pace it is shown at. Each has its option in ExportArguments.h,
// which writes and reads it.
struct RunRecipe {
    std::int32_t guests = 4;
    std::optional<std::uint64_t> seed; // the clock's when empty
    StartColours startColours;
    std::int32_t paceMs = 0; // how long each clink is shown; 0: one frame a clink

    friend bool operator==(const RunRecipe&, const RunRecipe&) = default;
};

} // namespace stukniecia
