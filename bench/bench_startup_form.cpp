// The program's start-up, its preparation of the window included, ended at
// the first paint of its window.
#include "bench_startup_probe.h"

#include "TForm1.h"
#include "WindowStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    stukniecia::prepareWindowApplication(app);
    stukniecia::TForm1 form;
    FirstPaintProbe probe(form);
    form.show();
    return app.exec();
}
