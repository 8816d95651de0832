#pragma once

#include <QObject>

// The window on a screen smaller than the picture it is started with. The
// program is run on screens of 1024 × 700 (offscreen, whose windows have a
// frame) and 1024 × 768 (Xvfb), and on 2560 × 1600 at two device pixels to a
// logical one, and at three, where even the size it opens at is more than
// the screen holds.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensWithinTheScreen();
    void aStartKeepsTheWindowOnTheScreen_data();
    void aStartKeepsTheWindowOnTheScreen();
    void aPictureOfTheViewsDevicePixelsIsShownPixelForPixel();
};
