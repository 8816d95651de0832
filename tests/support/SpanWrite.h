#pragma once

#include "canvas/Bitmap.h"

namespace stukniecia::testing {

// Pixels x0 .. x1-1 of row y, written as a drawing of their own: the way
// tests put exact pixels where they want them.
inline Pixel* writableSpan(Bitmap& bitmap, int y, int x0, int x1)
{
    return bitmap.write(ChangedArea::box({x0, y, x1, y + 1})).span(y, x0, x1);
}

} // namespace stukniecia::testing
