#include "tests/ui/FrameLimitTest.h"

#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "tests/support/FormChild.h"
#include "tests/ui/WindowFolder.h"
#include "ui/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace stukniecia;

namespace {

// Watches for the real error box, as a user would see it, and closes it
// with its OK button only once the run behind it has ended.
class BoxWatcher {
public:
    explicit BoxWatcher(const Timer& timer) : timer_(timer)
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }

    QStringList texts;
    bool ticksWentOnBehindIt = false;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!seen_) {
            seen_ = true;
            texts << box->text();
            ticksWentOnBehindIt = false;
        }
        if (!timer_.enabled()) {
            ticksWentOnBehindIt = true;
            seen_ = false;
            box->button(QMessageBox::Ok)->click();
        }
    }

    const Timer& timer_;
    QTimer poll_;
    bool seen_ = false; // the box open now has been noted
};

} // namespace

void FrameLimitTest::windowSurvivesTheLimitAndTellsOncePerRun()
{
    const WindowFolder dir;
    TForm1 form; // with the real error box
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Timer& timer = *child<Timer>(form, "Timer1");
    dir.saveFramesFrom(form);
    child<TrackBar>(form, "TrackBar1")->setPosition(990); // 10 ms a tick
    BoxWatcher watcher(timer);

    // Two runs of the default 4 guests: 6 clinks, each frame larger than the limit.
    for (int run = 1; run <= 2; ++run) {
        child<QPushButton>(form, "Button1")->click();
        QVERIFY(QTest::qWaitFor([&] { return !timer.enabled() && !QApplication::activeModalWidget(); }, 20'000));
        QTest::qWait(50);
        QCOMPARE(watcher.texts.size(), run);
        QVERIFY(watcher.ticksWentOnBehindIt);
        QCOMPARE(form.scene().licznik, 6);
    }
    const QString expected = QString::fromUtf8("Nie zapisano klatki %1/4/1.bmp: plik byłby za duży.").arg(dir.path());
    QCOMPARE(watcher.texts, (QStringList{expected, expected}));
    QCOMPARE(dir.frames(4), QStringList{});
}
