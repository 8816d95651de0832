/*
 * Runs WindowMenuTest as a standalone program that exits with the runner's result.
 */
#include "tests/support/QtTestMain.h"
#include "tests/ui/UiTestApplication.h"
#include "tests/ui/WindowMenuTest.h"

int main(int argc, char** argv)
{
    return runQtTests<WindowMenuTest>(argc, argv, prepareUiTestApplication);
}
