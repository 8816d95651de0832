/*
 * Compares a picture's serial and size with those remembered, then remembers the new ones. Serial
 * 0 means none handled, so forget() leads to whole.
 */
#include "canvas/PictureTrail.h"

namespace stukniecia {

PictureTrail::Step PictureTrail::follow(const Snapshot& next)
{
    Step step = Step::whole;
    if (serial_ != 0 && next.serial() == serial_)
        step = Step::same;
    else if (serial_ != 0 && next.follows(serial_) && next.width() == width_ && next.height() == height_)
        step = Step::changed;
    serial_ = next.serial();
    width_ = next.width();
    height_ = next.height();
    return step;
}

} // namespace stukniecia
