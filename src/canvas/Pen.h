#pragma once

#include "Pixel.h"

namespace stukniecia {

enum class PenStyle { Solid };

// Pixels the pen covers take its colour, whatever was there.
enum class PenMode { Copy };

// What draws lines and the outlines of ellipses.
class Pen {
public:
    PenStyle style() const { return style_; }
    PenMode mode() const { return mode_; }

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
    PenStyle style_ = PenStyle::Solid;
    PenMode mode_ = PenMode::Copy;
    TColor color_ = clBlack;
    Pixel pixel_ = toPixel(clBlack);
    int width_ = 1;
};

} // namespace stukniecia
