#include "app/WindowStartup.h"
#include "tests/export/WindowFramesTest.h"

#include <QApplication>
#include <QTest>

// Started as the program starts its window, with the same faces.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    stukniecia::prepareWindowApplication(app);
    WindowFramesTest test;
    return QTest::qExec(&test, argc, argv);
}
