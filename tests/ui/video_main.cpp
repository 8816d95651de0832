#include "UiTestApplication.h"
#include "WindowVideoTest.h"

#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!prepareUiTestApplication(app))
        return 1;
    WindowVideoTest video;
    return QTest::qExec(&video, argc, argv);
}
