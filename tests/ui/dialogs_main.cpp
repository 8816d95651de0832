#include "ErrorHandlerTest.h"
#include "FolderDialogTest.h"
#include "QtTestMain.h"
#include "SaveFileDialogTest.h"
#include "UiTestApplication.h"

int main(int argc, char** argv)
{
    return runQtTests<ErrorHandlerTest, FolderDialogTest, SaveFileDialogTest>(argc, argv, prepareUiTestApplication);
}
