/*
 * Runs WindowLanguageTest in a separate process, which exits with the runner's result.
 */
#include "tests/support/QtTestMain.h"
#include "tests/ui/UiTestApplication.h"
#include "tests/ui/WindowLanguageTest.h"

int main(int argc, char** argv)
{
    return runQtTests<WindowLanguageTest>(argc, argv, prepareUiTestApplication);
}
