// The real window at the fastest pace (1 ms, slider at 999), 150 guests, on
// whatever platform QT_QPA_PLATFORM names, while beside it
//   alone   nothing runs,
//   video   "Zapisz film…" makes the run's .mp4 (the export program's job),
//   load    a thread at the job's priority (nice 10) only burns CPU.
// After a second of warm-up, and for the video until its encoder has made
// its first thousandth, the ticks of the next three seconds are counted. Prints one line,
// "<ticks> <wall seconds> <GUI thread CPU seconds> <video frames done>";
// exits 1 when the run or the video did not go on through the whole window.
//
//   bench_window_export_run alone|video|load <scratch folder>
#include "app/WindowStartup.h"
#include "controls/ImageView.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "ui/SaveFilePicker.h"
#include "ui/TForm1.h"
#include "ui/VideoProgressDialog.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace stukniecia;

constexpr int guests = 150; // 11175 clinks: at 1 ms a tick, longer than any warm-up and the window
constexpr int warmUpMs = 1000;
constexpr int videoStartMs = 10'000;
constexpr int windowMs = 3000;

template <class T>
T* child(QWidget& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

class FixedPath : public SaveFilePicker {
public:
    explicit FixedPath(QString path) : path_(std::move(path)) {}
    QString pickSaveFile(QWidget*, const SaveFileRequest&) override { return path_; }

private:
    QString path_;
};

class Fail : public ErrorDisplay {
public:
    void showError(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
        std::_Exit(1);
    }
};

// The job's own share of the machine, without its work.
class Burner {
public:
    Burner()
        : thread_([this] {
              setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
              while (!stop_.load(std::memory_order_relaxed)) {
              }
          })
    {
    }
    ~Burner()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The progress dialog's bar, in thousandths; -1 without a dialog.
int videoShare()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<VideoProgressDialog*>(w); dialog && dialog->isVisible())
            return dialog->value();
    return -1;
}

// The event loop for `ms`, waiting between events. (processEvents with a
// time limit never waits: it would spin the GUI thread, and its CPU figure
// would be the spin's.)
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    QApplication app(argc, argv);
    prepareWindowApplication(app);

    TForm1 form(WindowOptions{guests, 1});
    form.setErrorDisplay(std::make_unique<Fail>());
    form.setExportProgram(QStringLiteral(STUK_EXPORT_PROGRAM));
    form.setSaveFilePicker(std::make_unique<FixedPath>(QString::fromLocal8Bit(argv[2]) + "/film.mp4"));
    child<TrackBar>(form, "TrackBar1")->setPosition(999);
    form.show();
    QCoreApplication::processEvents();

    std::unique_ptr<Burner> burner;
    child<QPushButton>(form, "Button1")->click();
    if (mode == "video")
        form.findChild<QAction*>("saveVideo")->trigger();
    else if (mode == "load")
        burner = std::make_unique<Burner>();
    runFor(warmUpMs);
    if (mode == "video") {
        QElapsedTimer waited;
        waited.start();
        while (videoShare() <= 0 && waited.elapsed() < videoStartMs)
            runFor(10);
        if (videoShare() <= 0) {
            std::fprintf(stderr, "the video had not begun\n");
            return 1;
        }
    }
    const int shareBefore = videoShare();

    const int clinksBefore = form.scene().licznik;
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    runFor(windowMs);
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    const int ticks = form.scene().licznik - clinksBefore;
    const int shareAfter = videoShare();

    if (!child<Timer>(form, "Timer1")->enabled()) {
        std::fprintf(stderr, "the run ended within the window\n");
        return 1;
    }
    if (mode == "video" && shareAfter <= shareBefore) {
        std::fprintf(stderr, "the video did not go on through the window\n");
        return 1;
    }
    std::printf("%d %.9f %.9f %d\n", ticks, seconds, cpu, mode == "video" ? shareAfter - shareBefore : 0);
    return 0;
}
