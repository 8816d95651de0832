#pragma once

#include "canvas/Pixel.h"

namespace stukniecia {

// What draws lines and the outlines of ellipses: solid, and the pixels it
// covers take its colour, whatever was there.
class Pen {
public:
    TColor color() const { return color_; }
    void setColor(TColor color)
    {
        color_ = color;
        pixel_ = toPixel(color);
    }
    Pixel pixel() const { return pixel_; }

    // Kept as state; lines and outlines are drawn one pixel wide, the only
    // width this program ever sets.
    int width() const { return width_; }
    void setWidth(int width) { width_ = width; }

private:
    TColor color_ = clBlack;
    Pixel pixel_ = toPixel(clBlack);
    int width_ = 1;
};

} // namespace stukniecia
