#pragma once

// Shared by the window run and the two programs it is compared with: the
// process's CPU clock, and the one line each prints when its run is over,
// "<ticks> <wall seconds> <process CPU seconds> <image paints> <clinks>
// <rectangles repainted> <pixels repainted>", which bench_window reads.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>

#include <cstdio>
#include <ctime>

inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Counts a widget's repaints, the rectangles they covered and their pixels.
class PaintCounter : public QObject {
public:
    int paints = 0;
    long long rects = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                ++rects;
                pixels += static_cast<long long>(r.width()) * r.height();
            }
        }
        return false;
    }
};

struct RunFigures {
    int ticks = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    int clinks = 0;
};

inline void printRunFigures(const RunFigures& run, const PaintCounter& counter)
{
    std::printf("%d %.9f %.9f %d %d %lld %lld\n", run.ticks, run.seconds, run.cpuSeconds, counter.paints, run.clinks,
                counter.rects, counter.pixels);
}
