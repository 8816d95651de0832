#pragma once

#include <QRect>
#include <QSize>

namespace stukniecia {

// Where a picture goes in an area: scaled up or down to the largest size that
// fits with its proportions kept, each side cut to whole pixels, then centred
// (odd leftovers go right and down). Empty when either size is empty.
QRect fitPicture(QSize picture, QSize area);

} // namespace stukniecia
