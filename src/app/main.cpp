#include "FileSizeSignal.h"
#include "TForm1.h"
#include "WindowStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    stukniecia::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    stukniecia::prepareWindowApplication(app);
    stukniecia::TForm1 form;
    form.show();
    return app.exec();
}
