// One whole simulation of 100 guests at the fastest pace (1 ms) in the real
// window, on whatever platform QT_QPA_PLATFORM names: start to end outcome,
// 4951 ticks, every tick's picture handed to the image control. Prints
// "<ticks> <wall seconds> <process CPU seconds> <image paints> <clinks>
// <rectangles repainted> <pixels repainted>".
#include "ImageView.h"
#include "SpinEdit.h"
#include "TForm1.h"
#include "WindowStartup.h"
#include "Timer.h"
#include "TrackBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPushButton>

#include <cstdio>
#include <ctime>

namespace {

using namespace stukniecia;

constexpr int guests = 100;
constexpr int ticksPerRun = guests * (guests - 1) / 2 + 1; // every clink, then the end

template <class T>
T* child(QWidget& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// Counts the image control's repaints, the rectangles they covered and
// their pixels.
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

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    stukniecia::prepareWindowApplication(app);
    TForm1 form;
    PaintCounter counter;
    child<ImageView>(form, "Image1")->installEventFilter(&counter);
    child<SpinEdit>(form, "SpinEdit1")->setValue(guests);
    child<TrackBar>(form, "TrackBar1")->setPosition(999);
    form.show();
    QCoreApplication::processEvents();

    const Timer* timer = child<Timer>(form, "Timer1");
    QElapsedTimer elapsed;
    const double cpuBefore = processCpuSeconds();
    elapsed.start();
    child<QPushButton>(form, "Button1")->click();
    while (timer->enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    const double cpuSeconds = processCpuSeconds() - cpuBefore;

    std::printf("%d %.9f %.9f %d %d %lld %lld\n", ticksPerRun, seconds, cpuSeconds, counter.paints,
                form.scene().licznik, counter.rects, counter.pixels);
    return 0;
}
