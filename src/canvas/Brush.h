#pragma once

#include "canvas/Pixel.h"

namespace stukniecia {

// What fills areas, solid: rectangles, the inside of ellipses, the background
// of text.
class Brush {
public:
    TColor color() const { return color_; }
    void setColor(TColor color)
    {
        color_ = color;
        pixel_ = toPixel(color);
    }
    Pixel pixel() const { return pixel_; }

private:
    TColor color_ = clWhite;
    Pixel pixel_ = toPixel(clWhite);
};

} // namespace stukniecia
