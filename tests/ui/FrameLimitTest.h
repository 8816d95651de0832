#pragma once

#include <QObject>

// The window in a process whose files may not grow past a limit smaller than
// one frame, as under `ulimit -f`.
class FrameLimitTest : public QObject {
    Q_OBJECT

private slots:
    void windowSurvivesTheLimitAndTellsOncePerRun();
};
