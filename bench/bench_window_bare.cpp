// The floor under the window's run: a bare Qt program with an empty shown
// window of the same size that only runs a 1 ms Qt::PreciseTimer, as many
// timeouts as the window's run has ticks, and does nothing on them. What it
// costs per tick is the event loop's and the timer's share of every tick.
#include "bench/bench_window_figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int guests = argc > 1 ? std::atoi(argv[1]) : 100;
    const int ticksPerRun = guests * (guests - 1) / 2 + 1;

    QWidget window;
    window.resize(1280, 1113);
    PaintCounter counter;
    window.show();
    QCoreApplication::processEvents();

    RunFigures run;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++run.ticks == ticksPerRun)
            QCoreApplication::quit();
    });
    QElapsedTimer elapsed;
    const double cpuBefore = processCpuSeconds();
    elapsed.start();
    timer.start(1);
    app.exec();
    run.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    run.cpuSeconds = processCpuSeconds() - cpuBefore;
    run.clinks = ticksPerRun - 1;
    printRunFigures(run, counter);
    return 0;
}
