// One whole simulation in the real window at the fastest pace (1 ms), on
// whatever platform QT_QPA_PLATFORM names: start to end outcome, every
// tick's picture handed to the image control. Prints the figures of
// bench_window_figures.h.
//
//   bench_window_run [guests [seed [scale [smooth]]]]
//
// With a scale above 0, the window is resized after the start so that the
// picture is shown at that scale (0.94 is what a 1920 × 1080 screen gives);
// with "smooth", as --smooth opens it ("Wygładzaj obraz").
#include "bench/bench_window_figures.h"

#include "app/WindowStartup.h"
#include "controls/ImageView.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace stukniecia;

template <class T>
T* child(QWidget& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// The window so sized that the image area shows the picture at `scale`.
void showPictureAt(TForm1& form, ImageView& image, double scale)
{
    const QSize picture(image.picture().width(), image.picture().height());
    const QSize area(int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale)));
    form.resize(form.size() - image.size() + area);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    stukniecia::prepareWindowApplication(app);
    const int guests = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const double scale = argc > 3 ? std::atof(argv[3]) : 0;

    const bool smooth = argc > 4 && std::string(argv[4]) == "smooth";
    TForm1 form(WindowOptions{guests, seed, false, smooth});
    PaintCounter counter;
    ImageView& image = *child<ImageView>(form, "Image1");
    image.installEventFilter(&counter);
    child<TrackBar>(form, "TrackBar1")->setPosition(999);
    form.show();
    QCoreApplication::processEvents();

    const Timer* timer = child<Timer>(form, "Timer1");
    RunFigures run;
    QElapsedTimer elapsed;
    const double cpuBefore = processCpuSeconds();
    elapsed.start();
    child<QPushButton>(form, "Button1")->click();
    if (scale > 0)
        showPictureAt(form, image, scale);
    while (timer->enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    run.cpuSeconds = processCpuSeconds() - cpuBefore;
    run.ticks = guests * (guests - 1) / 2 + 1; // every clink, then the end
    run.clinks = form.scene().licznik;
    printRunFigures(run, counter);
    return 0;
}
