#pragma once

#include "canvas/Pixel.h"
#include "canvas/Snapshot.h"

#include <QRect>
#include <QSize>

namespace stukniecia {

// A picture of one size shown in a target rectangle of view pixels: which
// view pixels show a piece of it, and those pixels made from it.
class PictureScale {
public:
    PictureScale(QSize picture, QRect target) : picture_(picture), target_(target) {}
    virtual ~PictureScale() = default;

    QSize picture() const { return picture_; }
    QRect target() const { return target_; }

    // The view pixels whose value depends on picture pixels
    // [left, right) × [top, bottom): exactly those, so that a partial
    // repaint needs no margins.
    virtual QRect viewOf(const QRect& pictureRect) const = 0;

    // The view pixels `area` (inside the target), from the picture, into
    // `out` (`stride` pixels a row; its first pixel is area's top left).
    virtual void scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const = 0;

private:
    QSize picture_;
    QRect target_;
};

} // namespace stukniecia
