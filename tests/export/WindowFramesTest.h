#pragma once

#include <QObject>

// The export's frames against the frames the window saves in its first run
// after start-up, for the same count and seed.
class WindowFramesTest : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTheWindowsFrames_data();
    void exportWritesTheWindowsFrames();
};
