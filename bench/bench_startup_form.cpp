// The program's start-up, its preparation of the window included, ended at
// the first paint of its window. With --unprepared, the same without the
// preparation (Qt's Polish texts and the Tahoma-compatible faces), so that
// its share of the start-up can be told apart.
#include "bench/bench_startup_probe.h"

#include "app/WindowStartup.h"
#include "ui/TForm1.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    const bool prepared = !(argc > 1 && std::strcmp(argv[1], "--unprepared") == 0);
    QApplication app(argc, argv);
    if (prepared)
        stukniecia::prepareWindowApplication(app);
    stukniecia::TForm1 form;
    FirstPaintProbe probe(form);
    form.show();
    return app.exec();
}
