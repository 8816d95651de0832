#include "ErrorHandlerTest.h"
#include "FolderDialogTest.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's file dialog keeps its history in the settings: not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle("Fusion");
    QTEST_SET_MAIN_SOURCE_PATH

    ErrorHandlerTest errorHandler;
    FolderDialogTest folderDialog;

    int failed = 0;
    for (QObject* test : std::initializer_list<QObject*>{&errorHandler, &folderDialog})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
