#include "QtTestMain.h"
#include "UiTestApplication.h"
#include "ScreenFitTest.h"

int main(int argc, char** argv)
{
    return runQtTests<ScreenFitTest>(argc, argv, prepareUiTestApplication);
}
