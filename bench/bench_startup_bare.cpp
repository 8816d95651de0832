// A bare Qt window started the same way, ended at its first paint.
#include "bench/bench_startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(665, 561);
    FirstPaintProbe probe(window);
    window.show();
    return app.exec();
}
