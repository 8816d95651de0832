/*
 * Drives a TrackBar by keys, mouse, code and the accessible interface, and checks which positions
 * its changed signal reports. A Listener reads position() inside the handler, so its list shows
 * both how often the bar notified and whether the new position was already in place. The mouse
 * tests ask the bar's style where the handle lies and aim from there.
 */
#include "tests/controls/TrackBarTest.h"

#include "controls/TrackBar.h"
#include "tests/support/SliderOption.h"

#include <QAccessible>
#include <QStyle>
#include <QTest>

#include <vector>

using stukniecia::TrackBar;

namespace {

// Records the position the handler sees at each notification.
struct Listener {
    // The handler keeps this and a reference to the bar, and nothing disconnects it: the listener
    // must stay where it is, neither moved nor copied, for as long as the bar can notify.
    explicit Listener(TrackBar& bar)
    {
        QObject::connect(&bar, &TrackBar::changed, [this, &bar] { seen.push_back(bar.position()); });
    }
    std::vector<int> seen;
};

// The rectangle holds for the bar's size and position at the time of the call.
QRect handleRect(const TrackBar& bar)
{
    const QStyleOptionSlider option = sliderOption(bar);
    return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
}

} // namespace

void TrackBarTest::defaults()
{
    TrackBar bar;
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.minimum(), 1);
    QCOMPARE(bar.maximum(), 1000);
    QCOMPARE(bar.position(), 500);
    QCOMPARE(bar.singleStep(), 1);
    QCOMPARE(bar.pageStep(), 2);
    QCOMPARE(bar.tickPosition(), QSlider::TicksBelow);
    QCOMPARE(bar.tickInterval(), 100);
}

void TrackBarTest::keysNotifyWithThePositionAlreadySet_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right") << 500 << Qt::Key_Right << 501;
    QTest::newRow("Left") << 500 << Qt::Key_Left << 499;
    QTest::newRow("PageUp") << 500 << Qt::Key_PageUp << 502;
    QTest::newRow("PageDown") << 500 << Qt::Key_PageDown << 498;
    QTest::newRow("End") << 500 << Qt::Key_End << 1000;
    QTest::newRow("Home") << 500 << Qt::Key_Home << 1;
    // The key cannot move the bar here, yet one notification with the unchanged position is still
    // expected.
    QTest::newRow("Right at the end") << 1000 << Qt::Key_Right << 1000;
    QTest::newRow("Left at the start") << 1 << Qt::Key_Left << 1;
}

void TrackBarTest::keysNotifyWithThePositionAlreadySet()
{
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    TrackBar bar;
    // Set before the listener is attached, so that only the key's notification is recorded.
    bar.setValue(start);
    Listener listener(bar);
    QTest::keyClick(&bar, key);
    QCOMPARE(listener.seen, std::vector<int>{expected});
    QCOMPARE(bar.value(), expected);
}

void TrackBarTest::clickOnTheChannelPagesByTwo()
{
    TrackBar bar;
    bar.resize(150, 45);
    Listener listener(bar);
    const QRect handle = handleRect(bar);
    // All three clicks use the rectangle taken at 500. A page of 2 in a range of 999 moves the
    // handle by well under a pixel on a bar 150 px wide, so 20 px beyond its edges stays on the
    // channel.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(handle.right() + 20, handle.center().y()));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(handle.left() - 20, handle.center().y()));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(handle.left() - 20, handle.center().y()));
    QCOMPARE(listener.seen, (std::vector<int>{502, 500, 498}));
}

void TrackBarTest::draggingNotifiesEveryMove()
{
    TrackBar bar;
    bar.resize(150, 45);
    Listener listener(bar);
    const QPoint grip = handleRect(bar).center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(&bar, grip + QPoint(30, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 0));
    QVERIFY(!listener.seen.empty());
    // The exact position depends on the style's handle and channel, so only the direction is
    // checked.
    QVERIFY(listener.seen.back() > 500);
    QCOMPARE(listener.seen.back(), bar.value());
}

void TrackBarTest::codeNotifiesOnlyADifferentPosition()
{
    TrackBar bar;
    Listener listener(bar);
    // 500 is the starting position, so setting it must report nothing.
    bar.setPosition(500);
    QVERIFY(listener.seen.empty());
    bar.setPosition(1000);
    bar.setPosition(5000); // clamped to the end, where it already is
    QCOMPARE(listener.seen, std::vector<int>{1000});
}

// A screen reader sets the value through the slider's accessible interface,
// with no action of the slider's own.
void TrackBarTest::assistiveToolNotifiesOnlyADifferentValue()
{
    TrackBar bar;
    Listener listener(bar);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    // Either pointer can be null, so the test stops here before using them.
    QVERIFY(accessible && accessible->valueInterface());
    accessible->valueInterface()->setCurrentValue(990);
    accessible->valueInterface()->setCurrentValue(990);
    QCOMPARE(listener.seen, std::vector<int>{990});
}
