/*
 * Drives the main window through its child controls, found by object name, and checks layout,
 * texts, runs, messages and saved frames. Each test gets a new window from init, with a display
 * that logs errors and a picker that answers from a list. start clicks the start button and tick
 * calls the timer's handler directly, so a run advances one step at a time without waiting. The
 * real timer fires only while events are processed, so the tests that wait or pump events choose
 * the slider's position with care: the interval is 1000 minus the position, and 0 means no ticks.
 */
#include "tests/ui/WindowTest.h"

#include "controls/ImageView.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "frames/FrameFiles.h"
#include "model/Random.h"
#include "model/Seating.h"
#include "tests/support/FormChild.h"
#include "tests/support/SliderOption.h"
#include "tests/ui/DialogDriving.h"
#include "tests/ui/ScriptedPickers.h"
#include "tests/ui/WindowFolder.h"
#include "ui/DialogFolderPicker.h"
#include "ui/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>

using namespace stukniecia;

namespace {

// Stands in for the real box: opens a nested event loop, as the box does,
// and keeps it open until the run ends or `timeoutMs` passes, noting the
// clink count as it opens and closes.
class NestedLoopDisplay : public ErrorDisplay {
public:
    // Keeps references only: the window, the timer and the log have to outlive the display.
    NestedLoopDisplay(const TForm1& form, const Timer& timer, std::vector<ShownError>& log)
        : form_(form), timer_(timer), log_(log)
    {
    }
    void showError(QWidget*, const QString& title, const QString& text) override
    {
        // Each call adds an entry, so a second box opened from within the loop below would show up
        // in the log as well.
        log_.push_back({title, text});
        clinksAtOpen.push_back(form_.scene().licznik);
        // qWaitFor processes events, which lets the timer under test fire while this call is still
        // on the stack. Its result is dropped: after a timeout the clink count noted next falls
        // short, and the test sees that.
        static_cast<void>(QTest::qWaitFor([this] { return !timer_.enabled(); }, 10'000));
        clinksAtClose.push_back(form_.scene().licznik);
    }
    std::vector<std::int32_t> clinksAtOpen;
    std::vector<std::int32_t> clinksAtClose;

private:
    const TForm1& form_;
    const Timer& timer_;
    std::vector<ShownError>& log_;
};

// True when any pixel of the caption's corner is not white.
bool captionAreaInked(const Snapshot& picture)
{
    // Looks at x 10 to 199 and y 10 to 29, so the picture must be at least 200 by 30. The
    // comparison takes in all 32 bits of the pixel, not just its colour.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 200; ++x)
            if (picture.pixel(x, y) != 0xFFFFFFFF)
                return true;
    return false;
}

// 54 bytes of BMP headers, then four bytes for each pixel of a 1280 by 1024 picture: 5,242,880 +
// 54 = 5,242,934. Rows of four-byte pixels need no padding.
constexpr std::int64_t frameFileSize = 54 + 4LL * 1280 * 1024;

} // namespace

// QTest calls this before each test and before each data row, and skips the test if a check in
// here fails.
void WindowTest::init()
{
    // One WindowTest object serves all tests, so whatever the last one left in the lists has to go
    // before the new window's display and picker are handed them.
    errors_.clear();
    folderAnswers_.clear();
    pickerCaptions_.clear();
    form_ = std::make_unique<TForm1>();
    form_->setErrorDisplay(std::make_unique<RecordingDisplay>(errors_));
    form_->setFolderPicker(std::make_unique<ScriptedFolderPicker>(folderAnswers_, pickerCaptions_));
    RandSeed(20240601); // the same seating every run
    form_->show();
    // Key clicks and focus checks need a window that is really on the screen, so no test starts
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Also runs after a failed test. The window goes here, while the lists that its display and picker
// were given still exist.
void WindowTest::cleanup()
{
    form_.reset();
}

// click() runs the button's handler before it returns, so the new run, or the refusal, can be
// checked on the next line.
void WindowTest::start()
{
    child<QPushButton>(*form_, "Button1")->click();
}

// Bypasses the Timer object: one call is one step, whatever the interval, even with the slider at
// its pause. No events are processed here, so no real tick can slip in between two calls.
void WindowTest::tick()
{
    form_->Timer1Timer();
}

void WindowTest::startsWithTheLayoutsDefaults()
{
    TForm1& form = *form_;
    QCOMPARE(form.size(), QSize(665, 561));
    QCOMPARE(form.windowTitle(),
             QString::fromUtf8("Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym"));
    QVERIFY(!form.windowIcon().pixmap(32).isNull());
    QCOMPARE(form.font().family(), QString("Tahoma"));
    QCOMPARE(form.font().pointSize(), 8);

    QCOMPARE(child<QPushButton>(form, "Button1")->text(), QString::fromUtf8("Symuluj stuknięcia"));
    QCOMPARE(child<QPushButton>(form, "Button2")->text(), QString::fromUtf8("Przeglądaj..."));
    QCOMPARE(child<QLabel>(form, "Label1")->text(), QString::fromUtf8("Ilość biesiadników:"));
    QCOMPARE(child<QLabel>(form, "Label2")->text(), QString::fromUtf8("Szybkość:"));
    QCOMPARE(child<QGroupBox>(form, "GroupBox1")->title(),
             QString::fromUtf8("Lokalizacja zapisu graficznych plików wyjściowych:"));
    QCOMPARE(child<QCheckBox>(form, "CheckBox1")->text(), QString::fromUtf8("Zapisuj wyjście na dysk"));
    QCOMPARE(child<QPushButton>(form, "Button1")->font().family(), QString("Tahoma"));

    const Panel* panel = child<Panel>(form, "Panel1");
    QCOMPARE(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);

    QCOMPARE(child<SpinEdit>(form, "SpinEdit1")->text(), QString("4"));
    QCOMPARE(child<SpinEdit>(form, "SpinEdit1")->value(), 4);
    QCOMPARE(child<TrackBar>(form, "TrackBar1")->position(), 500);
    QVERIFY(!child<QCheckBox>(form, "CheckBox1")->isChecked());
    // The default folder is computed by the program, so it is compared with the same function's
    // result; the next check pins down the one part that is fixed, its ending.
    QCOMPARE(child<QLineEdit>(form, "Edit1")->text(), QString::fromStdString(defaultFolderText()));
    QVERIFY(child<QLineEdit>(form, "Edit1")->text().endsWith("/Stukniecia/"));
    QVERIFY(child<QLineEdit>(form, "Edit1")->isEnabled());
    // No picture exists until the first start.
    QVERIFY(child<ImageView>(form, "Image1")->picture().isNull());
    // Other tests build on this: their first key goes to the start button because it holds the
    // focus in a new window.
    QCOMPARE(form.focusWidget(), child<QPushButton>(form, "Button1"));

    // The slider's position was set while the window was built, which the
    // timer never heard of.
    const Timer* timer = child<Timer>(form, "Timer1");
    QVERIFY(!timer->enabled());
    // Position 500 would give 1000 - 500 = 500 ms. The timer still has 1000 here, and
    // defaultRunOfFourGuests sees 500 once a run has started.
    QCOMPARE(timer->interval(), 1000);
}

// Qt's own texts come from its Polish translation: the right-click menus of
// the folder field and the spin field, as the user opens them.
void WindowTest::qtsOwnTextsArePolish()
{
    // The folder field pops its menu up, the spin field runs it modally.
    const auto menuTexts = [](QWidget* widget) {
        QStringList texts;
        // The answer has to be in place before the event is sent, since a modal menu does not
        // return from sendEvent until it is closed. It writes to texts, which is declared first
        // and so outlives it.
        const WindowAnswers answers({[&texts](QWidget& menu) {
            for (const QAction* action : menu.actions())
                texts << action->text().section(u'\t', 0, 0);
            // Ends the modal menu's loop; without this the spin field's sendEvent would not
            // return.
            menu.close();
        }});
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        (void)QTest::qWaitFor([&texts] { return !texts.isEmpty(); }, 2000); // empty texts fail below
        return texts;
    };
    const QStringList edit = menuTexts(child<QLineEdit>(*form_, "Edit1"));
    // Only some of the entries are looked for, so the menus may hold others. On failure the
    // message lists what was found.
    QVERIFY2(edit.contains(QString::fromUtf8("&Cofnij")) && edit.contains(QString::fromUtf8("Zaznacz wszystko")),
             qPrintable(edit.join(", ")));
    const QStringList spin = menuTexts(child<SpinEdit>(*form_, "SpinEdit1"));
    QVERIFY2(spin.contains(QString::fromUtf8("Krok do &góry")) && spin.contains(QString::fromUtf8("&Wklej")),
             qPrintable(spin.join(", ")));
}

// The real folder picker speaks Polish too, the prompt inside it.
void WindowTest::folderPickerIsPolish()
{
    // Takes the place of the scripted picker from init, for this test's window only.
    form_->setFolderPicker(std::make_unique<DialogFolderPicker>());
    QStringList texts;
    // Set up before the click, because the click returns only after the dialog has closed. Hidden
    // buttons and labels are passed over, so only texts the user can see count.
    const WindowAnswers answers({[&texts](QWidget& dialog) {
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->isVisible())
                texts << b->text();
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        // Escape cancels the dialog, which lets the click below return and leaves the folder field
        // as it was.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }});
    child<QLineEdit>(*form_, "Edit1")->setText("/somewhere/");
    child<QPushButton>(*form_, "Button2")->click();
    QVERIFY2(texts.contains(QString::fromUtf8("&Wybierz")) && texts.contains(QString::fromUtf8("Anuluj")) &&
                 texts.contains(QString::fromUtf8("Szukaj w:")),
             qPrintable(texts.join(", ")));
    QVERIFY(texts.contains(
        QString::fromUtf8("Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.")));
    QCOMPARE(child<QLineEdit>(*form_, "Edit1")->text(), QString("/somewhere/")); // cancelled
}

// The icon is compiled in as pixels: they must be the SVG's own, at every size
// the window offers.
void WindowTest::iconIsTheSvgAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128})
        QTest::addRow("%d px", size) << size;
}

void WindowTest::iconIsTheSvgAtEverySize()
{
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(STUK_ICON_SVG));
    // Set before read() so that the SVG is drawn at this size, not drawn at its own size and
    // scaled afterwards.
    reader.setScaledSize(QSize(size, size));
    // Both images are brought to one format, since QImage counts images of different formats as
    // unequal. A failed read gives a null image, which stays null here and is caught by the next
    // check.
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!expected.isNull(), qPrintable(reader.errorString()));

    const QIcon icon = form_->windowIcon();
    // The exact size must be on offer, otherwise the icon could answer with a picture made from
    // another size.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, expected);
}

// Each position counts from the parent's corner, so rows with different parents have different
// origins. Panel1 and Image1 fill the window between them: 89 + 472 = 561, its height.
void WindowTest::placesEveryComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << "Image1" << QRect(0, 89, 665, 472);
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 665, 89);
    QTest::newRow("Button1") << "Button1" << QRect(8, 8, 177, 25);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(528, 5, 65, 22);
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(264, 8, 150, 32);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 40, 585, 47);
    QTest::newRow("Button2") << "Button2" << QRect(256, 19, 89, 25);
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(425, 19, 157, 17);
}

void WindowTest::placesEveryComponent()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const QWidget* widget = form_->findChild<QWidget*>(name);
    // Stops the test on an unknown name, before the pointer is used.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

namespace {

// Gives, for example, "8,40 585x47" for the group box.
QString describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the style puts the parts of the group box, in the box's coordinates.
QRect groupBoxPart(const QGroupBox& box, QStyle::SubControl part)
{
    // QGroupBox::initStyleOption is protected, so the option is filled in here by hand. It
    // describes a plain titled box; a checkable one would also need its check box among the
    // sub-controls, or the title's place would be wrong.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, part, &box);
}

// Where a slider draws its tick marks below the groove: from under the groove
// and the handle to its bottom edge, as wide as the groove.
QRect tickArea(const QSlider& slider)
{
    const QStyleOptionSlider option = sliderOption(slider);
    const QStyle* style = slider.style();
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
    // both groove and handle.
    const int top = std::max(groove.bottom(), handle.bottom()) + 1;
    // Built from two corner points, which both belong to the rectangle; hence height() - 1 for the
    // last row.
    return QRect(QPoint(groove.left(), top), QPoint(groove.right(), slider.height() - 1));
}

} // namespace

// In the default style and this face: every control's text fits it, each
// label ends before the control to its right, the save group's controls lie
// inside its contents below its title, the title keeps clear of the slider's
// tick marks, and no control covers another.
void WindowTest::nothingClippedOrOverlapping()
{
    // Faults are collected and reported together at the end, so one run names every control that
    // does not fit, not just the first.
    QStringList faults;
    const auto expect = [&faults](bool ok, const QString& fault) {
        if (!ok)
            faults << fault;
    };
    for (const char* name : {"Label1", "Label2", "Button1", "Button2", "CheckBox1"}) {
        const QWidget* w = child<QWidget>(*form_, name);
        // Width is measured against the size hint, but height only against the font: a control may
        // be lower than its hint and still show its whole line of text.
        expect(w->sizeHint().width() <= w->width() && w->fontMetrics().height() <= w->height(),
               QString("%1 %2 needs %3 wide, %4 high")
                   .arg(name, describe(w->geometry()))
                   .arg(w->sizeHint().width())
                   .arg(w->fontMetrics().height()));
    }
    const std::pair<const char*, const char*> besides[] = {{"Label1", "SpinEdit1"}, {"Label2", "TrackBar1"}};
    for (const auto& [label, neighbour] : besides) {
        const QRect l = child<QWidget>(*form_, label)->geometry();
        const QRect n = child<QWidget>(*form_, neighbour)->geometry();
        // right() is the last column inside the label, so touching is allowed: a label ending at
        // 527 passes beside a field that starts at 528.
        expect(l.right() < n.left(), QString("%1 %2 reaches %3 %4").arg(label, describe(l), neighbour, describe(n)));
    }

    const QGroupBox* box = child<QGroupBox>(*form_, "GroupBox1");
    const QRect contents = groupBoxPart(*box, QStyle::SC_GroupBoxContents);
    const QRect title = groupBoxPart(*box, QStyle::SC_GroupBoxLabel);
    expect(box->rect().contains(title), "title " + describe(title) + " outside " + describe(box->rect()));
    // Direct children only, because their geometry counts from the box's corner, as contents and
    // title do. A deeper widget's geometry would be in other coordinates.
    for (const QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        expect(contents.contains(w->geometry()) && w->y() > title.bottom(),
               QString("%1 %2 outside contents %3 or above title bottom %4")
                   .arg(w->objectName(), describe(w->geometry()), describe(contents)).arg(title.bottom()));
    }
    const QSlider* slider = child<QSlider>(*form_, "TrackBar1");
    // The tick marks are in the slider's coordinates and the title in the box's. Adding each
    // widget's position brings both into the panel's, where they can be compared.
    const QRect ticks = tickArea(*slider).translated(slider->pos());
    const QRect titleOnPanel = title.translated(box->pos());
    expect(!ticks.intersects(titleOnPanel), "ticks " + describe(ticks) + " meet title " + describe(titleOnPanel));

    // Panel and group box are gone through separately, since only siblings share coordinates.
    // Starting j at i + 1 tests each pair once and no control against itself. Rectangles that
    // merely touch do not intersect.
    for (const QWidget* parent : {static_cast<const QWidget*>(child<QWidget>(*form_, "Panel1")), static_cast<const QWidget*>(box)}) {
        const QList<QWidget*> controls = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                expect(!controls[i]->geometry().intersects(controls[j]->geometry()),
                       QString("%1 %2 covers %3 %4")
                           .arg(controls[i]->objectName(), describe(controls[i]->geometry()),
                                controls[j]->objectName(), describe(controls[j]->geometry())));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void WindowTest::tabsThroughTheControlsInOrder()
{
    // The labels take their size from their text, the folder field its height
    // from the font.
    for (const char* name : {"Label1", "Label2"}) {
        const QLabel* label = child<QLabel>(*form_, name);
        QCOMPARE(label->size(), label->sizeHint());
    }
    QCOMPARE(child<QLabel>(*form_, "Label1")->pos(), QPoint(425, 8));
    QCOMPARE(child<QLabel>(*form_, "Label2")->pos(), QPoint(209, 13));
    const QLineEdit* edit = child<QLineEdit>(*form_, "Edit1");
    QCOMPARE(edit->geometry(), QRect(8, 19, 242, edit->sizeHint().height()));

    // The focus begins on Button1, the last in the order, so the first Tab wraps round to
    // SpinEdit1 and the sixth comes back to where it began.
    const std::vector<const char*> order = {"SpinEdit1", "TrackBar1", "Edit1", "Button2", "CheckBox1", "Button1"};
    for (const char* name : order) {
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget()->objectName(), QString(name));
    }
}

void WindowTest::tabSkipsTheFolderFieldDuringARun()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000); // no real ticks
    start();
    QVERIFY(!child<QLineEdit>(*form_, "Edit1")->isEnabled());
    // click() does not move the focus, so the starting point of the walk is set here explicitly.
    child<QPushButton>(*form_, "Button1")->setFocus();
    // The same circle as in tabsThroughTheControlsInOrder without Edit1, which is disabled during
    // a run: five Tabs instead of six.
    const std::vector<const char*> order = {"SpinEdit1", "TrackBar1", "Button2", "CheckBox1", "Button1"};
    for (const char* name : order) {
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget()->objectName(), QString(name));
    }
}

void WindowTest::enterOrSpaceOnTheStartButtonStarts_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void WindowTest::enterOrSpaceOnTheStartButtonStarts()
{
    QFETCH(Qt::Key, key);
    QTest::keyClick(form_->focusWidget(), key);
    // Four is the spin field's default, so the key alone is enough to start a run.
    QCOMPARE(form_->scene().mans.size(), std::size_t(4));
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
}

void WindowTest::defaultRunOfFourGuests()
{
    const Timer* timer = child<Timer>(*form_, "Timer1");
    const QLineEdit* edit = child<QLineEdit>(*form_, "Edit1");
    const ImageView* image = child<ImageView>(*form_, "Image1");

    start();
    // The picture's 1024 rows plus the panel's 89 make 1113.
    QCOMPARE(form_->size(), QSize(1280, 1113));
    QCOMPARE(image->size(), QSize(1280, 1024));
    QCOMPARE(image->pictureRect(), QRect(0, 0, 1280, 1024)); // shown unscaled
    QVERIFY(timer->enabled());
    QCOMPARE(timer->interval(), 500);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(form_->scene().mans.size(), std::size_t(4));
    QVERIFY(!captionAreaInked(image->picture()));

    // Each guest clinks with each later one, in this order. Four guests make 4 * 3 / 2 = 6 pairs.
    const std::vector<std::pair<int, int>> pairs = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Keeping this snapshot holds on to the old pixels, so the tick cannot draw over them and
        // its picture must lie at another address. That is why comparing bits() is enough below.
        // Without it the address would stay the same, as ticksDrawInPlace checks.
        const Snapshot before = image->picture();
        tick();
        QCOMPARE(std::pair(form_->scene().k, form_->scene().l), pairs[i]);
        QCOMPARE(form_->scene().licznik, int(i + 1));
        QVERIFY(image->picture().bits() != before.bits()); // a new picture is shown
        QVERIFY(captionAreaInked(image->picture()));
        QVERIFY(timer->enabled());
        QVERIFY(!edit->isEnabled());
    }

    // The seventh tick finds no pair left: the count stays at 6, the timer stops and the folder
    // field is enabled again. The last clink itself does not end the run.
    tick();
    QCOMPARE(form_->scene().licznik, 6);
    QVERIFY(!timer->enabled());
    QVERIFY(edit->isEnabled());
    QVERIFY(errors_.empty());
}

// The image control lets go of its picture while a tick draws, so that the
// tick draws in place instead of copying the whole picture first; the
// picture shown after each tick is still that tick's.
void WindowTest::ticksDrawInPlace()
{
    const ImageView* image = child<ImageView>(*form_, "Image1");
    start();
    tick();
    // Only the address is kept, not a snapshot: a second holder of the picture would force the
    // tick to draw into new storage.
    const Pixel* storage = image->picture().bits();
    for (int i = 2; i <= 6; ++i) {
        // The serial number tells a new picture from the old one even though both use the same
        // storage.
        const std::uint64_t shownBefore = image->picture().serial();
        tick();
        QCOMPARE(image->picture().bits(), storage);
        QVERIFY(image->picture().serial() != shownBefore);
        QCOMPARE(form_->scene().licznik, i);
    }
}

void WindowTest::sliderAtItsRightEndPausesARun()
{
    Timer* timer = child<Timer>(*form_, "Timer1");
    TrackBar* slider = child<TrackBar>(*form_, "TrackBar1");
    slider->setPosition(1000);
    start();
    QVERIFY(timer->enabled());
    // The run counts as going on, with the timer enabled, yet interval 0 means that no tick comes.
    // The wait below processes events, so a tick that was due would show in the count.
    QCOMPARE(timer->interval(), 0);
    QTest::qWait(100);
    QCOMPARE(form_->scene().licznik, 0);

    // Back to the slowest pace: a whole new countdown starts.
    QTest::keyClick(slider, Qt::Key_Home);
    // Home goes to position 1, not 0, so the longest interval is 999 ms. The 500 ms wait that
    // follows stays well below it.
    QCOMPARE(timer->interval(), 999);
    QTest::qWait(500);
    QCOMPARE(form_->scene().licznik, 0);

    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(timer->interval(), 0);
    // One step from 1000 to 999 gives 1 ms and ends the pause. QTRY_VERIFY then processes events
    // until the first clink shows.
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(timer->interval(), 1);
    QTRY_VERIFY(form_->scene().licznik > 0);
    QVERIFY(errors_.empty());
}

void WindowTest::startDuringARunReplacesIt()
{
    Timer* timer = child<Timer>(*form_, "Timer1");
    const ImageView* image = child<ImageView>(*form_, "Image1");
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1); // 999 ms
    start();
    for (int i = 0; i < 3; ++i)
        tick();
    QCOMPARE(form_->scene().licznik, 3);
    QVERIFY(captionAreaInked(image->picture()));
    // A copy of the seats, as start() is about to replace the originals.
    const auto seatedBefore = form_->scene().mans;

    // Uses up about half of the 999 ms countdown while events are processed, without reaching a
    // tick.
    QTest::qWait(500);
    start();
    QCOMPARE(form_->scene().licznik, 0);
    QCOMPARE(form_->scene().k, 0);
    QCOMPARE(form_->scene().l, 0);
    QVERIFY(form_->scene().mans != seatedBefore);
    QVERIFY(!captionAreaInked(image->picture())); // lines and caption are gone
    QVERIFY(timer->enabled());

    QCOMPARE(timer->interval(), 999); // the same again: the countdown goes on (TimerTest)

    // No events are processed between start() and here, so the spy cannot miss the first tick.
    // wait() returns after that one, and the pair (0, 1) shows that the new run begins from its
    // first pair instead of going on from the fourth.
    QSignalSpy ticks(timer, &Timer::tick);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(form_->scene().licznik, 1);
    QCOMPARE(std::pair(form_->scene().k, form_->scene().l), std::pair(0, 1));
}

void WindowTest::spinTextGivesTheGuestCount_data()
{
    // Text that is not a number counts as 0. A blank is accepted before the digits but not after
    // them, and "$" marks hexadecimal: $10 is 16.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("guests");
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("trailing blank") << "12 " << 0;
    QTest::newRow("leading blank") << " 12" << 12;
    QTest::newRow("hexadecimal") << "$10" << 16;
}

void WindowTest::spinTextGivesTheGuestCount()
{
    QFETCH(QString, text);
    QFETCH(int, guests);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    child<SpinEdit>(*form_, "SpinEdit1")->setText(text);
    start();
    // Not even unreadable text brings up a message; it simply starts a run without guests.
    QVERIFY(errors_.empty());
    QCOMPARE(form_->scene().mans.size(), std::size_t(guests));
    QCOMPARE(child<SpinEdit>(*form_, "SpinEdit1")->text(), text); // the field is left as typed
}

void WindowTest::fewerThanTwoGuestsEndAtOnce_data()
{
    QTest::addColumn<int>("guests");
    QTest::newRow("one") << 1;
    QTest::newRow("none") << 0;
}

void WindowTest::fewerThanTwoGuestsEndAtOnce()
{
    QFETCH(int, guests);
    const ImageView* image = child<ImageView>(*form_, "Image1");
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(guests);
    start();
    QVERIFY(!captionAreaInked(image->picture()));
    // With one guest or none there is no pair, so the very first tick is the end tick: it draws
    // the final caption, stops the timer and leaves the count at 0.
    tick();
    QCOMPARE(form_->scene().licznik, 0);
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(*form_, "Edit1")->isEnabled());
    QVERIFY(captionAreaInked(image->picture())); // the final caption
}

// --guests and --seed: the spin field shows the count, and the first start
// seats as the seed alone decides, whatever the source held before.
void WindowTest::optionsPresetTheCountAndSeedTheSeating()
{
    // The expected seating is made with the window's own model functions: seed first, then size
    // the table and the scene, then seat. Seating draws from the random source, so the seed has to
    // come before it.
    Scene expected;
    RandSeed(99);
    expected.resizeTable(7);
    expected.sizeScene(7);
    seatGuests(expected);

    // Moves the random source away from 99, so the seats can match only if the window applies its
    // seed itself.
    RandSeed(1);
    TForm1 form(WindowOptions{7, 99});
    QCOMPARE(child<SpinEdit>(form, "SpinEdit1")->value(), 7);
    child<QPushButton>(form, "Button1")->click();
    QVERIFY(form.scene().mans == expected.mans);
}

void WindowTest::negativeCountShowsARangeErrorAndTheRunGoesOn()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start();
    tick();
    // The seats, and the picture in the next line, are kept from before the refused start to
    // compare with what is there afterwards.
    const auto sceneBefore = form_->scene().mans;
    const Snapshot pictureBefore = child<ImageView>(*form_, "Image1")->picture();

    // Unlike "abc", "-1" reads as a number, so it is not turned into 0 but reaches the range
    // check.
    child<SpinEdit>(*form_, "SpinEdit1")->setText("-1");
    start();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].text, QString("Range check error."));
    // The program's file name: lower case, no dot.
    QCOMPARE(errors_[0].title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    QVERIFY(form_->scene().mans == sceneBefore);
    QCOMPARE(form_->scene().licznik, 1);
    // The same address means nothing was drawn: pictureBefore still holds these pixels, so a new
    // drawing would have gone elsewhere.
    QCOMPARE(child<ImageView>(*form_, "Image1")->picture().bits(), pictureBefore.bits());
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(!child<QLineEdit>(*form_, "Edit1")->isEnabled());
    tick();
    QCOMPARE(form_->scene().licznik, 2);
}

// A refusal changes nothing: the run of 10 guests plays on to its end.
void WindowTest::countThatCannotFitIsRefusedAndTheRunGoesOn()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000); // no real ticks
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(10);
    start();
    for (int i = 0; i < 3; ++i)
        tick();
    const auto seated = form_->scene().mans;
    const QSize windowSize = form_->size();
    const Snapshot picture = child<ImageView>(*form_, "Image1")->picture();

    // One more than the 208 that the message names as the most the picture can hold.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(209);
    start();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].text, QString::fromUtf8("Nie da się rozsadzić 209 biesiadników: obraz pomieści najwyżej 208."));
    QVERIFY(form_->scene().mans == seated);
    QCOMPARE(form_->scene().licznik, 3);
    QCOMPARE(form_->size(), windowSize);
    QCOMPARE(child<ImageView>(*form_, "Image1")->picture().bits(), picture.bits());
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(!child<QLineEdit>(*form_, "Edit1")->isEnabled());

    // Ten guests make 10 * 9 / 2 = 45 pairs. Three were done before the refusal, so 42 ticks are
    // left, and the timer still runs after the last of them.
    for (int i = 3; i < 45; ++i)
        tick();
    QCOMPARE(form_->scene().licznik, 45);
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
    const Snapshot lastClink = child<ImageView>(*form_, "Image1")->picture();
    tick(); // the end: the final caption
    QCOMPARE(form_->scene().licznik, 45);
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(*form_, "Edit1")->isEnabled());
    const Snapshot end = child<ImageView>(*form_, "Image1")->picture();
    bool captionChanged = false;
    // Compares the first 400 pixels of rows 10 to 29, where the caption lies. The address alone
    // would show only that there is a new picture, not that its caption differs.
    for (int y = 10; y < 30; ++y)
        captionChanged = captionChanged || std::memcmp(end.row(y), lastClink.row(y), 400 * sizeof(Pixel)) != 0;
    QVERIFY2(captionChanged, "no final caption");
    QCOMPARE(errors_.size(), std::size_t(1));
}

void WindowTest::seatingJamStopsTheRun()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    // A run of four is under way first, so that the checks below show the jam ending it, whereas a
    // refused count leaves the run alone.
    start();
    // A count few seeds seat: the advice is fewer guests.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(208);
    start();
    QCOMPARE(errors_.size(), std::size_t(1));
    // How many were seated depends on the clock's seed.
    const QString told = errors_[0].text;
    const QString before = QString::fromUtf8("Zabrakło miejsca przy stole: posadzono ");
    // Takes the word after the fixed beginning: from "... posadzono 200 z 208 ..." it gets "200".
    // The whole message is then rebuilt around it, so the rest must match exactly.
    const QString seated = told.mid(before.size()).section(u' ', 0, 0);
    QCOMPARE(told, before + seated +
                       QString::fromUtf8(" z 208 biesiadników. Zmniejsz ich liczbę: tylu biesiadników udaje się "
                                         "rozsadzić rzadko, kilka razy na dziesięć tysięcy prób; do 205 czasem, a "
                                         "do 195 zawsze."));
    // toInt() gives 0 for text that is not a number, so the lower limit rejects that too.
    QVERIFY2(seated.toInt() > 0 && seated.toInt() < 208, qPrintable(seated));
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(*form_, "Edit1")->isEnabled());

    // The window is still usable.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(4);
    start();
    QCOMPARE(errors_.size(), std::size_t(1));
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
}

void WindowTest::cancelledFolderPickerChangesNothing()
{
    QLineEdit* edit = child<QLineEdit>(*form_, "Edit1");
    edit->setText("/somewhere/");
    child<QPushButton>(*form_, "Button2")->click();
    // Comparing the whole list also shows that the picker was opened exactly once. Its answer list
    // is empty, which stands for a cancelled dialog.
    QCOMPARE(pickerCaptions_,
             std::vector<QString>{QString::fromUtf8(
                 "Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.")});
    QCOMPARE(edit->text(), QString("/somewhere/"));
}

void WindowTest::chosenFolderGetsOneTrailingSlash_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    // A slash is added only where none ends the path, so the root stays "/" and does not become
    // "//".
    QTest::newRow("without") << "/tmp/out" << "/tmp/out/";
    QTest::newRow("with") << "/tmp/out/" << "/tmp/out/";
    QTest::newRow("root") << "/" << "/";
}

void WindowTest::chosenFolderGetsOneTrailingSlash()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    // Also during a run, while the field itself is disabled.
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start();
    // Filled after the window was built: the picker was given this list in init and takes its
    // answer from it at the click.
    folderAnswers_ = {chosen};
    child<QPushButton>(*form_, "Button2")->click();
    QCOMPARE(child<QLineEdit>(*form_, "Edit1")->text(), shown);
}

void WindowTest::savingWritesEveryFrame()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_, "frames");
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(3);
    start();
    // Three guests make three pairs, and the fourth tick ends the run.
    for (int i = 0; i < 4; ++i)
        tick();
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());

    const QDir countFolder(dir.path() + "/frames/3");
    // The frames lie in a folder named after the number of guests, each named after the clink
    // count.
    QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name), (QStringList{"1.bmp", "2.bmp", "3.bmp"}));
    for (const QString& name : countFolder.entryList(QDir::Files))
        QCOMPARE(QFileInfo(countFolder.filePath(name)).size(), frameFileSize);

    // The end tick wrote 3.bmp once more, with the final caption: the picture shown now.
    const QImage last = QImage(countFolder.filePath("3.bmp")).convertToFormat(QImage::Format_RGB32);
    const Snapshot shown = child<ImageView>(*form_, "Image1")->picture();
    QCOMPARE(last.size(), QSize(shown.width(), shown.height()));
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY(std::memcmp(last.constScanLine(y), shown.row(y), std::size_t(shown.width()) * 4) == 0);
}

void WindowTest::savingOffWritesNothing()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_, {}, false);
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(2);
    start();
    tick();
    child<QCheckBox>(*form_, "CheckBox1")->setChecked(true); // from the next tick on
    // Two guests have one pair, so this is already the end tick. The count stays at 1, which is
    // why its frame is called 1.bmp.
    tick();
    QCOMPARE(dir.frames(2), QStringList{"1.bmp"});
}

void WindowTest::lostFrameIsToldOncePerRun()
{
    const WindowFolder dir;
    // The path leads through a plain file, so the folder for the frames cannot be made and each
    // save fails.
    child<QLineEdit>(*form_, "Edit1")->setText(dir.blockedFolderText());
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000); // no real ticks
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(3);
    QCheckBox* save = child<QCheckBox>(*form_, "CheckBox1");
    save->setChecked(true);
    // The message is not shown inside the tick but waits for the event loop, so events are
    // processed after the ticks, before the errors are counted.
    const auto ticksThenEvents = [this](int ticks) {
        for (int i = 0; i < ticks; ++i)
            tick();
        QCoreApplication::processEvents();
    };

    start();
    tick();
    QVERIFY2(errors_.empty(), "not inside the tick");
    QCoreApplication::processEvents();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(errors_[0].text, QString::fromUtf8("Nie zapisano klatki w katalogu %1/plik/3/: część ścieżki nie jest "
                                                "katalogiem.").arg(dir.path()));
    // The two remaining clinks and the end tick each lose a frame too, but this run has already
    // told of one.
    ticksThenEvents(3);
    QCOMPARE(errors_.size(), std::size_t(1));
    QVERIFY2(!child<Timer>(*form_, "Timer1")->enabled(), "the run played to its end");

    // Unticked and ticked again: the next lost frame is told again, once.
    start();
    QCOMPARE(form_->scene().licznik, 0);
    ticksThenEvents(1);
    QCOMPARE(errors_.size(), std::size_t(2));
    save->setChecked(false);
    // The second clink falls while saving is off: no frame is tried, so none is lost.
    ticksThenEvents(1);
    save->setChecked(true);
    QCOMPARE(errors_.size(), std::size_t(2));
    // The third clink and the end tick both lose their frames, and only the first of the two is
    // told.
    ticksThenEvents(2);
    QCOMPARE(errors_.size(), std::size_t(3));

    // A frame written in between does not re-arm it within the run.
    start();
    ticksThenEvents(1);
    QCOMPARE(errors_.size(), std::size_t(4));
    // The field is disabled for the user during a run, but its text can still be set here, and the
    // next tick saves to the new folder.
    child<QLineEdit>(*form_, "Edit1")->setText(dir.path() + "/");
    ticksThenEvents(1);
    child<QLineEdit>(*form_, "Edit1")->setText(dir.blockedFolderText());
    ticksThenEvents(2);
    QCOMPARE(errors_.size(), std::size_t(4));
    // Only the second clink had a usable folder. The frames after it were lost silently, since
    // switching the folder, unlike the check box, does not bring the message back.
    QCOMPARE(dir.frames(3), QStringList{"2.bmp"});
}

// The real timer ticks while the box is open: the run plays on behind it,
// and the frames lost meanwhile open no second box, nested or queued.
void WindowTest::ticksGoOnBehindTheLostFrameBox()
{
    const WindowFolder dir;
    auto display = std::make_unique<NestedLoopDisplay>(*form_, *child<Timer>(*form_, "Timer1"), errors_);
    // Taken before the move: ownership passes to the window, but the object stays where it is, so
    // its counts can still be read.
    NestedLoopDisplay& box = *display;
    form_->setErrorDisplay(std::move(display));
    dir.saveFramesFrom(*form_);
    // Comes after saveFramesFrom so that the blocked path is the one in the field when the run
    // starts.
    child<QLineEdit>(*form_, "Edit1")->setText(dir.blockedFolderText());
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(5);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(995); // 5 ms a tick
    start();

    // This wait drives the timer, and the box's own loop opens inside it. Five guests make 10
    // clinks, so with the end tick the run takes about 11 ticks of 5 ms.
    QVERIFY(QTest::qWaitFor([this] { return !child<Timer>(*form_, "Timer1")->enabled(); }, 10'000));
    // Gives a second message that might still be queued the time to open and be counted.
    QTest::qWait(20);
    QCOMPARE(errors_.size(), std::size_t(1));
    // A busy machine may deliver two ticks back to back before the box opens.
    QCOMPARE(box.clinksAtOpen.size(), std::size_t(1));
    // The box must have opened while the run was still going; at 10 clinks no pair would be left
    // to play behind it.
    QVERIFY(box.clinksAtOpen[0] >= 1 && box.clinksAtOpen[0] < 10);
    // One entry, noted when the box closed: the remaining clinks up to the tenth all happened
    // while it was open.
    QCOMPARE(box.clinksAtClose, std::vector<std::int32_t>{10});
}
