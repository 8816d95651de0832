#pragma once

#include "canvas/Pixel.h"

#include <initializer_list>
#include <map>
#include <string>

namespace stukniecia::testing {

// A picture as text, one line per row and one character per pixel, so a
// failing comparison shows where the pixels differ. Pixels not in `legend`
// show as '?'.
template <typename Picture>
std::string pixelArt(const Picture& picture, const std::map<Pixel, char>& legend)
{
    std::string art;
    for (int y = 0; y < picture.height(); ++y) {
        art += '\n';
        for (int x = 0; x < picture.width(); ++x) {
            const auto found = legend.find(picture.pixel(x, y));
            art += found == legend.end() ? '?' : found->second;
        }
    }
    return art;
}

// The same layout written in a test: rows given one per string.
inline std::string rows(std::initializer_list<const char*> lines)
{
    std::string art;
    for (const char* line : lines)
        art += std::string("\n") + line;
    return art;
}

// True when both pictures have the same size and every pixel.
template <typename A, typename B>
bool samePixels(const A& a, const B& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace stukniecia::testing
