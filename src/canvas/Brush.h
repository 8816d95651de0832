#pragma once

#include "Pixel.h"

namespace stukniecia {

enum class BrushStyle { Solid };

// What fills areas: rectangles, the inside of ellipses, the background of text.
class Brush {
public:
    BrushStyle style() const { return style_; }

    TColor color() const { return color_; }
    void setColor(TColor color)
    {
        color_ = color;
        pixel_ = toPixel(color);
    }
    Pixel pixel() const { return pixel_; }

private:
    BrushStyle style_ = BrushStyle::Solid;
    TColor color_ = clWhite;
    Pixel pixel_ = toPixel(clWhite);
};

} // namespace stukniecia
