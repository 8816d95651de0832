#pragma once

#include "canvas/Pixel.h"

namespace stukniecia {

// What draws lines and the outlines of ellipses: solid, one pixel wide, and
// the pixels it covers take its colour, whatever was there.
class Pen {
public:
    TColor color() const { return color_; }
    void setColor(TColor color)
    {
        color_ = color;
        pixel_ = toPixel(color);
    }
    Pixel pixel() const { return pixel_; }

private:
    TColor color_ = clBlack;
    Pixel pixel_ = toPixel(clBlack);
};

} // namespace stukniecia
