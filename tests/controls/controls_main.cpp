#include "ImageViewTest.h"
#include "NearestScaleTest.h"
#include "RepaintAreaTest.h"
#include "SpinEditTest.h"
#include "SpinTextTest.h"
#include "TickScheduleTest.h"
#include "TimerTest.h"
#include "TrackBarTest.h"
#include "WindowFitTest.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The slider's paging on a click and the spin box's buttons depend on the style.
    QApplication::setStyle("Fusion");
    QTEST_SET_MAIN_SOURCE_PATH

    SpinTextTest spinText;
    SpinEditTest spinEdit;
    TickScheduleTest tickSchedule;
    TimerTest timer;
    TrackBarTest trackBar;
    RepaintAreaTest repaintArea;
    ImageViewTest imageView;
    NearestScaleTest nearestScale;
    WindowFitTest windowFit;

    int failed = 0;
    for (QObject* test : std::initializer_list<QObject*>{&spinText, &spinEdit, &tickSchedule, &timer, &trackBar,
                                                         &repaintArea, &nearestScale, &imageView, &windowFit})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
