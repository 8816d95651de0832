#pragma once

#include "canvas/Snapshot.h"

#include <cstdint>

namespace stukniecia {

// One tick's picture on its way to the outputs.
struct RunFrame {
    Snapshot picture;
    std::int32_t licznik = 0;
    bool opening = false; // the seated guests, before the first clink
    bool final = false;   // the final caption, after the last clink
};

} // namespace stukniecia
