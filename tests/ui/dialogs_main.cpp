/*
 * Runs three test classes in one process through a single runner call, whose result is the exit
 * code.
 */
#include "tests/support/QtTestMain.h"
#include "tests/ui/ErrorHandlerTest.h"
#include "tests/ui/FolderDialogTest.h"
#include "tests/ui/SaveFileDialogTest.h"
#include "tests/ui/UiTestApplication.h"

int main(int argc, char** argv)
{
    return runQtTests<ErrorHandlerTest, FolderDialogTest, SaveFileDialogTest>(argc, argv, prepareUiTestApplication);
}
