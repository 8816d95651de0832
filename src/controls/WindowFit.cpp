/*
 * Works out a frame rectangle that fits the screen's available area, then applies it to the window
 * as a client size and a frame position.
 */
#include "controls/WindowFit.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace stukniecia {

namespace {

// The start of a span of `length` that stays within first .. first+room when
// it can, moved as little as possible from `at`.
int keepWithin(int at, int length, int first, int room)
{
    // The outer max wins when the span is longer than the room, so its start stays visible. With
    // at 900, length 300, first 0 and room 1000, the start becomes 700.
    return std::max(first, std::min(at, first + room - length));
}

} // namespace

QRect fitWindow(QPoint frameTopLeft, QMargins frame, QSize client, QRect available)
{
    const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The frame's own size is the lower bound, so taking the frame off again never leaves a
    // negative client size.
    const QSize fitted = (client + around).boundedTo(available.size()).expandedTo(around);
    return QRect(QPoint(keepWithin(frameTopLeft.x(), fitted.width(), available.left(), available.width()),
                        keepWithin(frameTopLeft.y(), fitted.height(), available.top(), available.height())),
                 fitted);
}

void resizeWithinScreen(QWidget& window, QSize client)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(client);
        return;
    }
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect fitted = fitWindow(outer.topLeft(), frame, client, screen->availableGeometry());
    window.resize(fitted.size().shrunkBy(frame));
    // move() places the frame's corner, not the client area's, so the fitted corner is used as it
    // is.
    if (fitted.topLeft() != outer.topLeft())
        window.move(fitted.topLeft());
}

} // namespace stukniecia
