/*
 * Runs ClassroomTest as its own program, returning the runner's result as exit code.
 */
#include "tests/support/QtTestMain.h"
#include "tests/ui/ClassroomTest.h"
#include "tests/ui/UiTestApplication.h"

int main(int argc, char** argv)
{
    return runQtTests<ClassroomTest>(argc, argv, prepareUiTestApplication);
}
