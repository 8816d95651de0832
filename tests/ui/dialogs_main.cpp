#include "ErrorHandlerTest.h"
#include "FolderDialogTest.h"
#include "SaveFileDialogTest.h"
#include "UiTestApplication.h"

#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!prepareUiTestApplication(app))
        return 1;
    QTEST_SET_MAIN_SOURCE_PATH

    ErrorHandlerTest errorHandler;
    FolderDialogTest folderDialog;
    SaveFileDialogTest saveFileDialog;

    int failed = 0;
    for (QObject* test : std::initializer_list<QObject*>{&errorHandler, &folderDialog, &saveFileDialog})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
