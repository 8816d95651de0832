#include "ScreenFitTest.h"
#include "UiTestApplication.h"

#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!prepareUiTestApplication(app))
        return 1;
    ScreenFitTest screenFit;
    return QTest::qExec(&screenFit, argc, argv);
}
