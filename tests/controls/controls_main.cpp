#include "AreaScaleTest.h"
#include "ImageViewTest.h"
#include "NearestScaleTest.h"
#include "QtTestMain.h"
#include "RepaintAreaTest.h"
#include "SmoothedPictureTest.h"
#include "SpinEditTest.h"
#include "SpinTextTest.h"
#include "TickScheduleTest.h"
#include "TimerTest.h"
#include "TrackBarTest.h"
#include "WindowFitTest.h"

int main(int argc, char** argv)
{
    return runQtTests<SpinTextTest, SpinEditTest, TickScheduleTest, TimerTest, TrackBarTest, RepaintAreaTest,
                      NearestScaleTest, AreaScaleTest, SmoothedPictureTest, ImageViewTest, WindowFitTest>(argc, argv);
}
