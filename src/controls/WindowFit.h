#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace stukniecia {

// Where a top-level window goes when its client area is asked to take
// `client`: the frame geometry, the frame adding `frame` around the client
// area. Each side is cut down to what the screen's `available` area holds,
// frame included; the top left corner stays where it was unless the window
// would then reach past the available area, and moves just enough not to.
QRect fitWindow(QPoint frameTopLeft, QMargins frame, QSize client, QRect available);

// Sets the window's client size to `client`, kept within the available area
// of the screen it is on (see fitWindow).
void resizeWithinScreen(QWidget& window, QSize client);

} // namespace stukniecia
