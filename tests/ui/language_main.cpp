#include "QtTestMain.h"
#include "UiTestApplication.h"
#include "WindowLanguageTest.h"

int main(int argc, char** argv)
{
    return runQtTests<WindowLanguageTest>(argc, argv, prepareUiTestApplication);
}
