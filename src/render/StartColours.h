#pragma once

#include "canvas/Pixel.h"

namespace stukniecia {

// The drawing state a start finds and that shows in its picture: the pen
// that outlines the circles (the colour of the previous run's last line)
// and the brush that fills the background (a guest's colour when the
// previous run was started again before its first tick). Everything else
// a start sets itself.
struct StartColours {
    TColor outline = clBlack;
    TColor background = clWhite;

    friend bool operator==(const StartColours&, const StartColours&) = default;
};

} // namespace stukniecia
