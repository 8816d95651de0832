#include "app/WindowStartup.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/UiTestApplication.h"
#include "tests/ui/WindowVideoTest.h"

int main(int argc, char** argv)
{
    // The captions in the faces the program draws them with, as the export does.
    return runQtTests<WindowVideoTest>(argc, argv, [](QApplication& app) {
        if (!prepareUiTestApplication(app))
            return false;
        stukniecia::addTahomaFaces();
        return true;
    });
}
