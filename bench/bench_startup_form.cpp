// The program's start-up, ended at the first paint of its window.
#include "bench_startup_probe.h"

#include "TForm1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    stukniecia::TForm1 form;
    FirstPaintProbe probe(form);
    form.show();
    return app.exec();
}
