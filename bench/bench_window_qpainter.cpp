// What the window's run is measured against: the same run written as a plain
// Qt program would write it. The guests seated as the window seats them (the
// same seed), their circles, then every 1 ms (Qt::PreciseTimer) the clink's
// line and the counter caption drawn with QPainter on a QImage of the
// picture's size, in a window of the same size as the program's. The picture
// is repainted at the screen's rate: once a display frame, the rectangle
// bounding what the ticks since the last repaint drew, painted with one
// drawImage. Prints the figures of bench_window_figures.h.
//
//   bench_window_qpainter [guests [seed]]
#include "bench/bench_window_figures.h"

#include "app/WindowStartup.h"
#include "model/Random.h"
#include "model/Scene.h"
#include "model/Seating.h"
#include "model/Sequencer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace stukniecia;

constexpr int panelHeight = 89;

QColor colourOf(std::int32_t tcolor)
{
    return QColor(tcolor & 0xFF, (tcolor >> 8) & 0xFF, (tcolor >> 16) & 0xFF);
}

class PlainWindow : public QWidget {
public:
    PlainWindow(Scene& scene) : scene_(scene), picture_(scene.width, scene.height, QImage::Format_RGB32)
    {
        resize(scene.width, scene.height + panelHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        font_.setPixelSize(20);
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.setPen(Qt::black);
        for (const RMan& man : scene.mans) {
            painter.setBrush(colourOf(man.color));
            painter.drawEllipse(QRect(man.x - scene.promien, man.y - scene.promien, 2 * scene.promien,
                                      2 * scene.promien));
        }
        frames_.setTimerType(Qt::PreciseTimer);
        connect(&frames_, &QTimer::timeout, this, &PlainWindow::repaintChanged);
    }

    void startFrames()
    {
        const qreal hz = screen() && screen()->refreshRate() > 1 ? screen()->refreshRate() : 60;
        frames_.start(std::max(1, int(std::floor(1000 / hz))));
    }

    // One clink, or the final caption; false once the run is over.
    bool tick()
    {
        QPainter painter(&picture_);
        painter.setFont(font_);
        QString text;
        const bool clink = nextClink(scene_) == ClinkOutcome::Clink;
        if (clink) {
            const RMan& from = scene_.mans[std::size_t(scene_.k)];
            const RMan& to = scene_.mans[std::size_t(scene_.l)];
            painter.setPen(colourOf(from.color));
            painter.drawLine(from.x, from.y, to.x, to.y);
            changed_ |= QRect(QPoint(from.x, from.y), QPoint(to.x, to.y)).normalized();
            text = QStringLiteral("Stuknięcia: %1").arg(scene_.licznik);
        } else {
            text = QStringLiteral("Koniec symulacji. Ilość stuknięć=%1").arg(scene_.licznik);
        }
        const QFontMetrics metrics(font_);
        const QRect cell(10, 10, metrics.horizontalAdvance(text), metrics.height());
        painter.fillRect(cell, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(cell.x(), cell.y() + metrics.ascent(), text);
        changed_ |= cell;
        return clink;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, panelHeight, picture_);
    }

private:
    void repaintChanged()
    {
        if (changed_.isEmpty())
            return;
        update(changed_.translated(0, panelHeight));
        changed_ = QRect();
    }

    Scene& scene_;
    QImage picture_;
    QFont font_{QStringLiteral("Tahoma")};
    QRect changed_;
    QTimer frames_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareWindowApplication(app);
    const int guests = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    Scene scene;
    RandSeed(seed);
    scene.resizeTable(guests);
    scene.sizeScene(guests);
    seatGuests(scene);
    scene.resetSequencer();

    PlainWindow window(scene);
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.show();
    QCoreApplication::processEvents();

    RunFigures run;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        ++run.ticks;
        if (!window.tick())
            QCoreApplication::quit();
    });
    QElapsedTimer elapsed;
    const double cpuBefore = processCpuSeconds();
    elapsed.start();
    window.startFrames();
    ticks.start(1);
    app.exec();
    run.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    run.cpuSeconds = processCpuSeconds() - cpuBefore;
    run.clinks = scene.licznik;
    printRunFigures(run, counter);
    return 0;
}
