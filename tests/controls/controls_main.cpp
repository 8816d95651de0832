/*
 * Gathers the Qt Test classes for the controls into one program and passes them, with the command
 * line, to runQtTests, whose result is the exit code. A class left off the list in main is not run
 * here.
 */
#include "tests/controls/AreaScaleTest.h"
#include "tests/controls/ImageViewTest.h"
#include "tests/controls/NearestScaleTest.h"
#include "tests/controls/RepaintAreaTest.h"
#include "tests/controls/SmoothedPictureTest.h"
#include "tests/controls/SpinEditTest.h"
#include "tests/controls/SpinTextTest.h"
#include "tests/controls/TickScheduleTest.h"
#include "tests/controls/TimerTest.h"
#include "tests/controls/TrackBarTest.h"
#include "tests/controls/WindowFitTest.h"
#include "tests/support/QtTestMain.h"

int main(int argc, char** argv)
{
    return runQtTests<SpinTextTest, SpinEditTest, TickScheduleTest, TimerTest, TrackBarTest, RepaintAreaTest,
                      NearestScaleTest, AreaScaleTest, SmoothedPictureTest, ImageViewTest, WindowFitTest>(argc, argv);
}
