/*
 * Works the window through its controls, actions and keys, and checks what comes out: pixels
 * grabbed from the view, files written, tool tips, accessible texts. init() gives each case a
 * fresh window, whose errors and save questions go through lists the case reads and fills. Cases
 * that need a known number of clinks put the slider at 1000, where the run stands still, start it
 * and call Timer1Timer() themselves. The helpers bring the view and the picture to images of one
 * format, so that they can be compared pixel for pixel.
 */
#include "tests/ui/ClassroomTest.h"

#include "controls/ImageView.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "model/Random.h"
#include "tests/support/FormChild.h"
#include "tests/ui/DialogDriving.h"
#include "tests/ui/ScriptedPickers.h"
#include "tests/ui/WindowFolder.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstring>
#include <deque>

using namespace stukniecia;

namespace {

QImage shownPixels(ImageView& image)
{
    // QCOMPARE of two images looks at their format too, so the grab is brought to the RGB32 of
    // pictureImage(). With a pixel ratio of 1, rectangles cut from it count its own pixels.
    QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The view as another one of the same size, font, colours and picture
// shows it with `notice` over it (none when empty): the whole sentence, as
// the user reads it.
QImage shownWithNotice(ImageView& image, const QString& notice)
{
    // This view stays hidden, as grab() renders a hidden widget too; so it takes neither focus nor
    // activation from the form under test.
    ImageView same;
    same.setFont(image.font());
    same.setPalette(image.palette());
    same.setSmooth(image.smooth());
    same.resize(image.size());
    same.setPicture(image.picture());
    same.setNotice(notice);
    return shownPixels(same);
}

QImage pictureImage(const Snapshot& picture)
{
    // This QImage constructor only wraps the snapshot's memory, with rows packed at width *
    // sizeof(Pixel) bytes. The copy() gives the result pixels of its own, so it may outlive the
    // snapshot.
    return QImage(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                  picture.width() * int(sizeof(Pixel)), QImage::Format_RGB32)
        .copy();
}

// Visibly darker than the white background in some colour.
bool inked(QRgb pixel)
{
    // The darkest channel decides: pure red (255, 0, 0) counts as ink through its zeros, while a
    // faint grey of 241 in all three counts as background.
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= 240;
}

// Whether inked pixels join `from` to `to`, each touching the next at a
// side or a corner.
bool joined(const QImage& image, QPoint from, QPoint to)
{
    // A breadth-first search with one flag per pixel, row after row. `from` has to lie inside the
    // image, as its colour is read unchecked; a `to` without ink is never reached and gives false.
    std::vector<bool> seen(std::size_t(image.width()) * image.height());
    std::deque<QPoint> next{from};
    const auto at = [&image](QPoint p) { return std::size_t(p.y()) * image.width() + p.x(); };
    if (!inked(image.pixel(from)))
        return false;
    seen[at(from)] = true;
    while (!next.empty()) {
        const QPoint p = next.front();
        next.pop_front();
        if (p == to)
            return true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                // The bounds come first, since the flag and the colour may only be read inside the
                // image. The middle step (0, 0) drops out here as well, p being already seen.
                if (!image.rect().contains(q) || seen[at(q)] || !inked(image.pixel(q)))
                    continue;
                // Marked when queued, not when taken out, so no pixel is queued twice and the
                // search ends after at most width * height steps.
                seen[at(q)] = true;
                next.push_back(q);
            }
    }
    return false;
}

// The view pixel showing picture point `p` of a picture shown in `target`.
QPoint shownAt(QPoint p, QSize picture, QRect target)
{
    // The product is taken in 64 bits and the quotient cut down: in a picture 1280 wide shown 755
    // wide, x = 640 gives 640 * 755 / 1280 = 377 (from 377.5), counted from the target's left
    // edge.
    return target.topLeft() + QPoint(int(std::int64_t(p.x()) * target.width() / picture.width()),
                                     int(std::int64_t(p.y()) * target.height() / picture.height()));
}

void pressKey(TForm1& form, const QKeySequence& key)
{
    // The key goes to the focused control, as a user's would, so a control that swallows it makes
    // the case fail. Only the first chord of `key` is sent.
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
}

// The window so sized that the picture is shown at `scale`.
void showPictureAt(TForm1& form, double scale)
{
    ImageView& image = *child<ImageView>(form, "Image1");
    const QSize picture(image.picture().width(), image.picture().height());
    const QSize area(int(picture.width() * scale + 0.5), int(picture.height() * scale + 0.5));
    // Only the view is meant to change, so the window grows or shrinks by the difference between
    // the wanted and the present view. At 0.59 a 1280 x 1024 picture wants 755 x 604. The picture
    // must be there already, and the caller waits for the layout to settle.
    form.resize(form.size() - image.size() + area);
}

} // namespace

// Runs before each case and each data row. The test object lives through them all, so what the
// last one left in the lists is cleared first; the display and the picker are in place before
// anything can be clicked.
void ClassroomTest::init()
{
    errors_.clear();
    saveAnswers_.clear();
    saveCaptions_.clear();
    // A fixed seed makes what the window takes from this generator the same for each case,
    // whichever cases ran before.
    RandSeed(20240601);
    form_ = std::make_unique<TForm1>();
    form_->setErrorDisplay(std::make_unique<RecordingDisplay>(errors_));
    form_->setSaveFilePicker(std::make_unique<ScriptedSavePicker>(saveAnswers_, saveCaptions_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow(); // the window's keys need it
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Without this, init() would make the next window while the old one still existed, since
// make_unique runs before the assignment frees the old one.
void ClassroomTest::cleanup()
{
    form_.reset();
}

// Goes the user's way, through the field and the button. click() returns after its handlers have
// run, so a case can look at the scene right afterwards.
void ClassroomTest::start(int guests)
{
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(guests);
    child<QPushButton>(*form_, "Button1")->click();
}

// Never null: child() ends the program when the window has no action of that name.
QAction* ClassroomTest::action(const char* name) const
{
    return child<QAction>(*form_, name);
}

// On a 1920 × 1080 screen the whole 1280 × 1024 picture fits: every pixel
// shown is the frame's own, centred; the run goes on meanwhile.
void ClassroomTest::fullScreenShowsThePictureOneToOne()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(990); // 10 ms
    start(30);
    pressKey(*form_, QKeySequence(Qt::Key_F11));
    ImageView& image = *child<ImageView>(*form_, "Image1");
    const QRect screen = form_->screen()->geometry();
    // The change to full screen may arrive only with later events, so this waits for it; the
    // checks below rely on the final size.
    QTRY_COMPARE(image.size(), screen.size());
    QVERIFY(!child<QWidget>(*form_, "Panel1")->isVisible());
    // Centred: (1920 - 1280) / 2 = 320 and (1080 - 1024) / 2 = 28. On a screen of another size
    // these numbers do not hold.
    QCOMPARE(image.pictureRect(), QRect(QPoint(320, 28), QSize(1280, 1024)));
    const int clinks = form_->scene().licznik;
    QTRY_VERIFY(form_->scene().licznik > clinks);

    pressKey(*form_, QKeySequence(Qt::CTRL | Qt::Key_P)); // the keys work there too
    const Snapshot picture = image.picture();
    // The margins are cut off first, the view being larger than the picture. Equality then shows
    // that nothing was scaled or shifted.
    QCOMPARE(shownPixels(image).copy(image.pictureRect()), pictureImage(picture));
    QVERIFY(errors_.empty());
}

void ClassroomTest::fullScreenComesAndGoes_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("F11") << "F11";
    QTest::newRow("double click") << "double click";
    QTest::newRow("menu") << "menu";
}

// In by a double click on the picture, out by each way; the panel comes
// back and the window is as it was.
void ClassroomTest::fullScreenComesAndGoes()
{
    QFETCH(QString, leaveBy);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(4);
    const QRect before = form_->geometry();
    ImageView& image = *child<ImageView>(*form_, "Image1");
    const QRect shownBefore = image.pictureRect();
    QTest::mouseDClick(&image, Qt::LeftButton, {}, image.rect().center());
    QTRY_COMPARE(form_->geometry(), form_->screen()->geometry());
    QVERIFY(action("fullScreen")->isChecked());

    if (leaveBy == "Esc")
        pressKey(*form_, QKeySequence(Qt::Key_Escape));
    else if (leaveBy == "F11")
        pressKey(*form_, QKeySequence(Qt::Key_F11));
    else if (leaveBy == "double click")
        QTest::mouseDClick(&image, Qt::LeftButton, {}, image.rect().center());
    else
        action("fullScreen")->trigger();
    // The old geometry may also come back only with later events; the view's rectangle can be
    // compared once it has.
    QTRY_COMPARE(form_->geometry(), before);
    QVERIFY(child<QWidget>(*form_, "Panel1")->isVisible());
    QVERIFY(!action("fullScreen")->isChecked());
    QCOMPARE(image.pictureRect(), shownBefore); // fitted again, as large as fits
    // Esc is the window's only while full screen.
    QVERIFY(!action("leaveFullScreen")->isEnabled());
}

// As a launcher starts it: --fullscreen --smooth.
void ClassroomTest::startedFullScreenAndSmooth()
{
    // A second window, because the options go to the constructor and init() made form_ without
    // them.
    TForm1 form(WindowOptions{4, 1, true, true});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.geometry(), form.screen()->geometry());
    QVERIFY(!child<QWidget>(form, "Panel1")->isVisible());
    QVERIFY(child<ImageView>(form, "Image1")->smooth());
    // The menu's ticks have to agree with a state that no click on them brought about.
    QVERIFY(form.findChild<QAction*>("smooth")->isChecked());
    QVERIFY(form.findChild<QAction*>("fullScreen")->isChecked());
}

void ClassroomTest::smoothedLinesStayWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<bool>("whole");
    QTest::newRow("0.59 smoothed") << 0.59 << true << true;
    QTest::newRow("0.94 smoothed") << 0.94 << true << true;
    // At 0.59 about four in ten rows and columns are left out, and a thin line breaks where it
    // crosses them. Expecting false here also proves that joined() notices a broken line.
    QTest::newRow("0.59 picked") << 0.59 << false << false; // the fault smoothing mends
}

// Two guests and their one clink: the line joins the two circles in what
// the view shows.
void ClassroomTest::smoothedLinesStayWhole()
{
    QFETCH(double, scale);
    QFETCH(bool, smooth);
    QFETCH(bool, whole);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(2);
    form_->Timer1Timer();
    if (smooth)
        action("smooth")->trigger();
    // Comes after start(), as it needs the size of a picture already shown.
    showPictureAt(*form_, scale);
    ImageView& image = *child<ImageView>(*form_, "Image1");
    // Waits for the new layout. The width is a whole number while 1280 * 0.59 = 755.2 is not,
    // hence the margin of 2 pixels.
    QTRY_VERIFY(std::abs(image.pictureRect().width() - 1280 * scale) < 2);
    const QImage shown = shownPixels(image);
    const QSize picture(1280, 1024);
    const auto& mans = form_->scene().mans;
    // Both ends are the middles of filled circles, so they are inked themselves, and a way between
    // them has to run along the line.
    const QPoint a = shownAt(QPoint(mans[0].x, mans[0].y), picture, image.pictureRect());
    const QPoint b = shownAt(QPoint(mans[1].x, mans[1].y), picture, image.pictureRect());
    QCOMPARE(joined(shown, a, b), whole);
}

// Smoothing has nothing to mend at the picture's own size, so each pixel must come out unchanged;
// blending there would only blur the lines. Four of the ten clinks of five guests put lines and a
// caption into the picture.
void ClassroomTest::smoothedAtOneToOneIsExact()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(5);
    for (int i = 0; i < 4; ++i)
        form_->Timer1Timer();
    action("smooth")->trigger();
    action("fullScreen")->trigger(); // where the picture fits at 1:1
    ImageView& image = *child<ImageView>(*form_, "Image1");
    QTRY_COMPARE(image.pictureRect().size(), QSize(1280, 1024));
    QCOMPARE(shownPixels(image).copy(image.pictureRect()), pictureImage(image.picture()));
}

// Paused by the menu or by the slider, the view says so and how to go on,
// over the picture; neither the picture nor a frame written holds it.
void ClassroomTest::standingStillIsShownOverThePictureOnly()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_);
    ImageView& image = *child<ImageView>(*form_, "Image1");
    // At 999 ms a clink there is time to pause before the run ticks by itself, so that the step
    // below draws the first clink.
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1);
    const QString paused = QString::fromUtf8("Wstrzymano. Ctrl+P: wznów, Ctrl+N: następne stuknięcie, "
                                             "Ctrl+Shift+N: do końca");
    const QString bySlider = QString::fromUtf8("Wstrzymano suwakiem „Szybkość”: przesuń go w lewo, aby wznowić. "
                                               "Ctrl+N: następne stuknięcie");
    start(4);
    QCOMPARE(shownPixels(image), shownWithNotice(image, {}));
    action("pause")->trigger();
    QCOMPARE(shownPixels(image), shownWithNotice(image, paused));
    // A step draws one clink and leaves the run paused, so the same notice must still be there.
    action("step")->trigger();
    QCOMPARE(shownPixels(image), shownWithNotice(image, paused));
    const QImage shown = shownPixels(image);
    const QImage picture = pictureImage(image.picture());
    const QRect notice = image.noticeRect();
    QVERIFY(!notice.isEmpty());
    QVERIFY(shown.copy(notice) != picture.copy(notice.translated(-image.pictureRect().topLeft())));
    // The folder is named after the number of guests and the file after the clink: this is the
    // frame the step wrote. It must equal the picture without the notice.
    QCOMPARE(QImage(dir.filePath("4/1.bmp")).convertToFormat(QImage::Format_RGB32), picture);

    // The same action resumes the run, which takes the notice away. The slider's right end then
    // stops it in another way, with a sentence of its own.
    action("pause")->trigger();
    QCOMPARE(shownPixels(image), shownWithNotice(image, {}));
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    QCOMPARE(shownPixels(image), shownWithNotice(image, bySlider));
    // One step back from the end the run goes on at 1 ms a clink. Four guests have 4 * 3 / 2 = 6
    // clinks, so what is left is soon over, and a finished run must not be called paused.
    child<TrackBar>(*form_, "TrackBar1")->setPosition(999);
    QCOMPARE(shownPixels(image), shownWithNotice(image, {}));
    QTRY_VERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QCOMPARE(shownPixels(image), shownWithNotice(image, {}));
}

void ClassroomTest::sliderTellsThePace_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tip");
    // The pace is 1000 minus the position: 1 gives 999 ms and 999 gives 1 ms. At 1000 nothing
    // would be left, and the tip tells of a standstill instead.
    QTest::newRow("start") << 500 << "500 ms na stuknięcie";
    QTest::newRow("slowest") << 1 << "999 ms na stuknięcie";
    QTest::newRow("fastest") << 999 << "1 ms na stuknięcie";
    QTest::newRow("right end") << 1000 << "Symulacja stoi: przesuń suwak w lewo, aby ruszyła";
}

void ClassroomTest::sliderTellsThePace()
{
    QFETCH(int, position);
    QFETCH(QString, tip);
    TrackBar* slider = child<TrackBar>(*form_, "TrackBar1");
    slider->setPosition(position);
    QCOMPARE(slider->toolTip(), tip);
}

// Every clink left at once, each frame written, the final picture shown.
void ClassroomTest::toTheEndDrawsAndSavesEveryClink()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1);
    start(5);
    // One clink by the timer's handler, the other nine by the key: five guests have 5 * 4 / 2 =
    // 10, and the frames must be numbered on without a gap or a repeat.
    form_->Timer1Timer();
    pressKey(*form_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QCOMPARE(form_->scene().licznik, 10);
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(*form_, "Edit1")->isEnabled());
    QStringList frames;
    for (int i = 1; i <= 10; ++i)
        frames << QString("%1.bmp").arg(i);
    // Sorted as text, the order dir.frames() has to give: 1.bmp, 10.bmp, 2.bmp and so on.
    frames.sort();
    QCOMPARE(dir.frames(5), frames);
    const QImage last = QImage(dir.filePath("5/10.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(last, pictureImage(child<ImageView>(*form_, "Image1")->picture())); // the final caption
    QVERIFY(!action("toEnd")->isEnabled());
    QVERIFY(errors_.empty());
}

void ClassroomTest::controlsAreNamedForAScreenReader()
{
    const auto name = [this](const char* control) {
        // The query can give null. A text in its place lets QCOMPARE report the control instead of
        // the test crashing.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QWidget>(*form_, control));
        return a ? a->text(QAccessible::Name) : QString("(none)");
    };
    QCOMPARE(name("SpinEdit1"), QString::fromUtf8("Ilość biesiadników:"));
    QCOMPARE(name("TrackBar1"), QString::fromUtf8("Szybkość:"));
    QCOMPARE(name("Button1"), QString::fromUtf8("Symuluj stuknięcia"));
    QCOMPARE(name("Button2"), QString::fromUtf8("Przeglądaj..."));
    QCOMPARE(name("CheckBox1"), QString::fromUtf8("Zapisuj wyjście na dysk"));
    QCOMPARE(name("Image1"), QString::fromUtf8("Obraz symulacji"));
    // Names could also be set on the controls directly, so the labels' ties to them are checked
    // apart.
    QCOMPARE(child<QLabel>(*form_, "Label1")->buddy(), child<QWidget>(*form_, "SpinEdit1"));
    QCOMPARE(child<QLabel>(*form_, "Label2")->buddy(), child<QWidget>(*form_, "TrackBar1"));
}

// The caption, told at most once a second while the run goes, the last one
// at once at the end.
void ClassroomTest::pictureDescriptionFollowsItsCaption()
{
    ImageView& image = *child<ImageView>(*form_, "Image1");
    const auto description = [&image] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&image);
        return a ? a->text(QAccessible::Description) : QString("(none)");
    };
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(30);
    QCOMPARE(description(), QString::fromUtf8("Biesiadników przy stole: 30"));
    // Called in a loop without waiting, the 17 clinks take far less than a second, so the text
    // from the start must still stand.
    for (int i = 0; i < 17; ++i)
        form_->Timer1Timer();
    QCOMPARE(description(), QString::fromUtf8("Biesiadników przy stole: 30")); // within the second
    // The wait lets the second run out. The text then jumps straight to 17, the newest count, with
    // none of those between.
    QTRY_COMPARE_WITH_TIMEOUT(description(), QString::fromUtf8("Stuknięcia: 17"), 3000);
    // At 1000 the timer does not tick by itself but stays enabled while the run lasts, so
    // enabled() tells when to stop. Thirty guests have 30 * 29 / 2 = 435 clinks.
    while (child<Timer>(*form_, "Timer1")->enabled())
        form_->Timer1Timer();
    QCOMPARE(description(), QString::fromUtf8("Koniec symulacji. Ilość stuknięć=435"));
}

void ClassroomTest::keysOpenThePicturesMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuKey");
    QTest::addColumn<bool>("picturesMenu");
    for (const char* control : {"Button1", "TrackBar1", "CheckBox1", "SpinEdit1", "Edit1"}) {
        QTest::addRow("Shift+F10 on %s", control) << QString(control) << false << true;
        // The fields' own editing menu comes first; the other controls have none.
        const bool field = QString(control).contains("Edit");
        // Goes by the name: SpinEdit1 and Edit1 contain "Edit", so their rows expect another menu
        // than the picture's; the other three expect the picture's.
        QTest::addRow("Menu key on %s", control) << QString(control) << true << !field;
    }
}

// The Menu key, as the platform gives it, is a context-menu request from
// the keyboard to the focused control.
void ClassroomTest::keysOpenThePicturesMenu()
{
    QFETCH(QString, control);
    QFETCH(bool, menuKey);
    QFETCH(bool, picturesMenu);
    QWidget* widget = child<QWidget>(*form_, qPrintable(control));
    widget->setFocus();
    // The key must not be sent before the focus has arrived, or it would not test this control.
    QTRY_VERIFY(widget->hasFocus());
    QStringList entries;
    // Set up before the key is sent, since an open menu may hold the test in its own event loop
    // until it is closed. The names are taken first, as the menu may be gone afterwards.
    const WindowAnswers answers({[&entries](QWidget& menu) {
        for (const QAction* a : menu.actions())
            entries << a->objectName();
        menu.close();
    }});
    if (menuKey) {
        // A control may pass its focus to a widget inside it, and hasFocus() is true then too. The
        // request goes to the widget that really has the focus, as the platform's would.
        QWidget* focused = QApplication::focusWidget();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, focused->rect().center(),
                                focused->mapToGlobal(focused->rect().center()));
        QApplication::sendEvent(focused, &event);
    } else {
        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(!entries.isEmpty());
    // One entry tells the menus apart, by its object name and not by its translated text.
    QCOMPARE(entries.contains("toEnd"), picturesMenu);
}

void ClassroomTest::pictureSavedAsJpegIsJpeg_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("jpg") << "obraz.jpg";
    QTest::newRow("jpeg") << "obraz.jpeg";
    // The ending has to count in capitals too.
    QTest::newRow("JPG") << "OBRAZ.JPG";
}

void ClassroomTest::pictureSavedAsJpegIsJpeg()
{
    QFETCH(QString, name);
    const WindowFolder dir;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(5);
    for (int i = 0; i < 4; ++i)
        form_->Timer1Timer();
    // Has to be there before the action is triggered, which asks for the file name at once.
    saveAnswers_ = {dir.filePath(name)};
    action("savePicture")->trigger();
    QVERIFY(errors_.empty());
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF D8 is JPEG's start-of-image marker and the next FF begins the marker after it, so this
    // checks the content and not just the name.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    // Close to the picture: JPEG keeps it within a few levels on the whole.
    const QImage saved = QImage::fromData(bytes, "jpeg").convertToFormat(QImage::Format_RGB32);
    const QImage shown = pictureImage(child<ImageView>(*form_, "Image1")->picture());
    QCOMPARE(saved.size(), shown.size());
    double difference = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            difference += std::abs(qGray(saved.pixel(x, y)) - qGray(shown.pixel(x, y)));
    // The mean difference in grey must stay under 2 of 255 levels; single pixels beside sharp
    // edges may be further off. The message on failure gives the sum over all pixels, not the
    // mean.
    QVERIFY2(difference / (shown.width() * shown.height()) < 2, qPrintable(QString::number(difference)));
}

void ClassroomTest::pictureOfAnotherKindIsRefused()
{
    const WindowFolder dir;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(3);
    saveAnswers_ = {dir.filePath("obraz.txt")};
    action("savePicture")->trigger();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].text, QString::fromUtf8("Nie zapisano obrazu %1: obraz może być plikiem .png, .bmp lub "
                                                ".jpg.")
                                  .arg(dir.filePath("obraz.txt")));
    // No frames are saved in this case, so anything found here, even an empty or temporary file,
    // would come from the refused save.
    QCOMPARE(dir.everything(), QStringList());
}

// However small the user makes it, every control of the panel stays whole.
void ClassroomTest::minimumSizeKeepsThePanelWhole()
{
    form_->resize(100, 100);
    // expandedTo() takes the larger value in each direction: a minimum of 600 x 80 would give 600
    // x 100.
    QTRY_COMPARE(form_->size(), QSize(100, 100).expandedTo(form_->minimumSize()));
    const QWidget* panel = child<QWidget>(*form_, "Panel1");
    // Only direct children, because geometry() is relative to the parent: that of a widget further
    // down could not be compared with the panel's rectangle.
    for (const QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(panel->rect().contains(c->geometry()), qPrintable(c->objectName()));
    QVERIFY(form_->rect().contains(panel->geometry()));
    QVERIFY(child<QWidget>(*form_, "Image1")->height() > 0);
}

void ClassroomTest::aboutNamesVersionLicenceAndExport()
{
    pressKey(*form_, QKeySequence(Qt::Key_F1));
    // keyClick() has returned with the box still open, so the box must not wait for its answer in
    // a loop of its own.
    auto* box = form_->findChild<QMessageBox*>("about");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QString::fromUtf8("O programie"));
    const QString text = box->text();
    // The version is joined to the text by the compiler, so the macro has to be a string literal.
    QVERIFY2(text.contains(QStringLiteral("Stukniecia " STUKNIECIA_VERSION)) && text.contains("GPL-3.0-or-later") &&
                 text.contains("--video"),
             qPrintable(text));
    box->close();
}
