#pragma once

#include "canvas/Pixel.h"

#include <algorithm>
#include <string>

namespace stukniecia {

// What text is written with, in the face's regular weight. The size is in
// points; the canvas has 96 dots per inch, so 15 points are 20 pixels from
// the top of the em to its bottom.
class Font {
public:
    static constexpr int dotsPerInch = 96;

    const std::string& name() const { return name_; }

    void setSize(int points) { size_ = points; }

    // The em height in pixels, rounded to the nearest, halves away from zero;
    // never below one pixel.
    int pixelSize() const
    {
        const long long scaled = static_cast<long long>(std::max(size_, 0)) * dotsPerInch;
        return static_cast<int>(std::max(1LL, (scaled + 36) / 72));
    }

    TColor color() const { return color_; }
    void setColor(TColor color)
    {
        color_ = color;
        pixel_ = toPixel(color);
    }
    Pixel pixel() const { return pixel_; }

private:
    std::string name_ = "Tahoma";
    int size_ = 8;
    TColor color_ = clBlack;
    Pixel pixel_ = toPixel(clBlack);
};

} // namespace stukniecia
