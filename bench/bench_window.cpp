// A whole simulation of 100 guests at the fastest pace (1 ms) in the real
// window on Qt's offscreen platform: start to end outcome, 4951 ticks, every
// tick's picture handed to the image control.
#include "ImageView.h"
#include "SpinEdit.h"
#include "TForm1.h"
#include "Timer.h"
#include "TrackBar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <sys/resource.h>

namespace {

using namespace stukniecia;

constexpr int guests = 100;
constexpr int ticksPerRun = guests * (guests - 1) / 2 + 1; // every clink, then the end
constexpr double askedTicksPerSecond = 1000;

template <class T>
T* child(QWidget& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void BM_WindowRun100GuestsAt1Ms(benchmark::State& state)
{
    double ticksPerSecond = 0;
    double paintsPerSecond = 0;
    for (auto _ : state) {
        TForm1 form;
        PaintCounter counter;
        child<ImageView>(form, "Image1")->installEventFilter(&counter);
        child<SpinEdit>(form, "SpinEdit1")->setValue(guests);
        child<TrackBar>(form, "TrackBar1")->setPosition(999);
        form.show();
        QCoreApplication::processEvents();

        const Timer* timer = child<Timer>(form, "Timer1");
        QElapsedTimer elapsed;
        elapsed.start();
        child<QPushButton>(form, "Button1")->click();
        while (timer->enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;

        if (form.scene().licznik != guests * (guests - 1) / 2) {
            state.SkipWithError("the run did not reach its end");
            return;
        }
        state.SetIterationTime(seconds);
        ticksPerSecond = ticksPerRun / seconds;
        paintsPerSecond = counter.paints / seconds;
    }
    state.counters["ticks_per_s"] = ticksPerSecond;
    state.counters["ratio_to_asked"] = ticksPerSecond / askedTicksPerSecond;
    state.counters["image_paints_per_s"] = paintsPerSecond;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_WindowRun100GuestsAt1Ms)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
