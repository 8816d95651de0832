#include "QtTestMain.h"
#include "UiTestApplication.h"
#include "WindowVideoTest.h"

int main(int argc, char** argv)
{
    return runQtTests<WindowVideoTest>(argc, argv, prepareUiTestApplication);
}
