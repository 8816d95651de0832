/*
 * Sets the raised bevel once, at construction; QFrame paints it.
 */
#include "controls/Panel.h"

namespace stukniecia {

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

} // namespace stukniecia
