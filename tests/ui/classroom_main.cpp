#include "ClassroomTest.h"
#include "QtTestMain.h"
#include "UiTestApplication.h"

int main(int argc, char** argv)
{
    return runQtTests<ClassroomTest>(argc, argv, prepareUiTestApplication);
}
