#include "UiTestApplication.h"
#include "WindowLanguageTest.h"

#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!prepareUiTestApplication(app))
        return 1;
    WindowLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}
