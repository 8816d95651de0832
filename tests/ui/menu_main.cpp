#include "QtTestMain.h"
#include "UiTestApplication.h"
#include "WindowMenuTest.h"

int main(int argc, char** argv)
{
    return runQtTests<WindowMenuTest>(argc, argv, prepareUiTestApplication);
}
