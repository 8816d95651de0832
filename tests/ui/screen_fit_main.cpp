/*
 * Runs ScreenFitTest in its own process; the runner's result is the exit code.
 */
#include "tests/support/QtTestMain.h"
#include "tests/ui/ScreenFitTest.h"
#include "tests/ui/UiTestApplication.h"

int main(int argc, char** argv)
{
    return runQtTests<ScreenFitTest>(argc, argv, prepareUiTestApplication);
}
