#include "UiTestApplication.h"
#include "WindowMenuTest.h"

#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!prepareUiTestApplication(app))
        return 1;
    WindowMenuTest menu;
    return QTest::qExec(&menu, argc, argv);
}
