/*
 * Drives the main window as a user does and checks the picture's context menu, its shortcuts and
 * what they do to a run. init() makes a fresh window with scripted dialogs and a fixed random
 * seed; start() and startPaused() set a run going, and the tests read the outcome from the scene's
 * count, the timer, the picture, saved files and the clipboard. The helpers open the menu for
 * real, probe whether a control uses a key, and compare pictures. The test that shortcuts take no
 * key from a control rests on that probe, which has a test of its own.
 */
#include "tests/ui/WindowMenuTest.h"

#include "controls/ImageView.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "frames/FrameWriter.h"
#include "model/Random.h"
#include "render/RunDrawing.h"
#include "tests/support/FormChild.h"
#include "tests/ui/DialogDriving.h"
#include "tests/ui/ScriptedPickers.h"
#include "tests/ui/WindowFolder.h"
#include "ui/ExportCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace stukniecia;

namespace {

// One row of the open menu as the user sees it; the defaulted comparison covers the three fields,
// so whole menus compare with ==.
struct MenuEntry {
    QString text; // "-" for a separator
    QKeySequence shortcut;
    bool enabled = false;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

const QString savePictureText = QString::fromUtf8("Zapisz obraz…");
const QString saveVideoText = QString::fromUtf8("Zapisz film…");
const QString pauseText = QString::fromUtf8("Wstrzymaj");
const QString resumeText = QString::fromUtf8("Wznów");
const QString stepText = QString::fromUtf8("Następne stuknięcie");
const QString copyCommandText = QString::fromUtf8("Kopiuj polecenie");
const QString toEndText = QString::fromUtf8("Do końca");
const QString fullScreenText = QString::fromUtf8("Pełny ekran");
const QString smoothText = QString::fromUtf8("Wygładzaj obraz");
const QString aboutText = QString::fromUtf8("O programie");

// Opens the picture's context menu as a right click does and reads its
// entries; clicks the one called `choose`, when given, else closes it.
std::vector<MenuEntry> openMenu(TForm1& form, const QString& choose = {})
{
    // The handler below fills this while sendEvent() is still showing the menu, so the handler has
    // to be set up before the event is sent, and the list is complete when the call returns.
    std::vector<MenuEntry> shown;
    const WindowAnswers answers({[&](QWidget& window) {
        auto* menu = qobject_cast<QMenu*>(&window);
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            shown.push_back({a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut(), a->isEnabled()});
            // With no choice given the wanted text is empty, as a separator's own text may be, so
            // separators are ruled out before the texts are compared.
            if (!a->isSeparator() && a->text() == choose)
                chosen = a;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        // The entry is clicked where the menu laid it out, so the click goes through the menu's
        // own mouse handling instead of calling trigger().
        const QPoint at = menu->actionGeometry(chosen).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }});
    ImageView* image = child<ImageView>(form, "Image1");
    const QPoint at = image->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, image->mapToGlobal(at));
    QApplication::sendEvent(image, &event);
    return shown;
}

// Makes a failed comparison readable: an enabled entry shows as its text with the shortcut in
// brackets, a disabled one has the word off after it.
QByteArray describe(const std::vector<MenuEntry>& entries)
{
    QStringList texts;
    for (const MenuEntry& e : entries)
        texts << QString("%1 [%2]%3").arg(e.text, e.shortcut.toString(), e.enabled ? "" : " off");
    return texts.join(", ").toUtf8();
}

// The text a keyboard gives with the key, as X11 gives it: a control
// character for Ctrl and a letter.
QString textOf(QKeyCombination key)
{
    const int k = key.key();
    const Qt::KeyboardModifiers mods = key.keyboardModifiers();
    // Ctrl+S gives 'S' - 'A' + 1 = 19, the control character 0x13. Ctrl is looked at before Shift,
    // so Ctrl+Shift+C gives 3 just as Ctrl+C does.
    if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return QChar{char16_t(k - Qt::Key_A + 1)};
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Qt's codes from Key_Space to Key_AsciiTilde are the ASCII codes themselves; Key_A is the
    // capital, so the letter is made small unless Shift is held.
    if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde) {
        const QChar c{char16_t(k)};
        return (mods & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        return {};
    }
}

// Whether the control takes the key for itself when it has the focus, asked
// as Qt asks it: first whether it claims the key before any shortcut
// (ShortcutOverride), then whether its key handler accepts it. Handed to the
// control itself: through the application, a key press that no keyboard made
// goes to the window's shortcuts first.
bool takesKey(QWidget* control, QKeyCombination key)
{
    // QWidget::event() is protected while QObject::event() is public and virtual, so the call goes
    // through the base class and still reaches the control's own handler.
    QObject* receiver = control;
    QKeyEvent claim(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers(), textOf(key));
    // An event starts out accepted; ignored first, it is accepted afterwards only if the control
    // claims the key.
    claim.ignore();
    receiver->event(&claim);
    if (claim.isAccepted())
        return true;
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), textOf(key));
    receiver->event(&press); // accepted unless a handler ignores it, as Qt sends it
    // The release lets go of a button that the press put down; otherwise it would stay down for
    // what the test does next.
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), textOf(key));
    receiver->event(&release);
    return press.isAccepted();
}

// Everything of a control that a key it uses would change.
QString stateOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return QString("%1|%2|%3").arg(edit->text()).arg(edit->cursorPosition()).arg(edit->selectedText());
    if (auto* spin = qobject_cast<SpinEdit*>(control)) {
        // The cursor and the selection belong to the line edit inside the spin control, so they
        // are read from there.
        const auto* edit = spin->findChild<QLineEdit*>();
        return QString("%1|%2|%3").arg(spin->text()).arg(edit->cursorPosition()).arg(edit->selectedText());
    }
    if (auto* slider = qobject_cast<TrackBar*>(control))
        return QString::number(slider->position());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QString("%1|%2").arg(button->isDown()).arg(button->isChecked());
    return {};
}

bool activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool focus(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    // Focus may arrive only after events are handled, so it is waited for, two seconds at most.
    return QTest::qWaitFor([control] { return control->hasFocus(); }, 2000);
}

void pressShortcut(TForm1& form, const QKeySequence& shortcut)
{
    // The key goes to the widget that has the form's focus, as a real key would, or to the form
    // when there is none. Only the first key of the shortcut is sent, which is the whole of it for
    // the single-key shortcuts used here.
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, shortcut[0].key(), shortcut[0].keyboardModifiers());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool samePixels(const QImage& image, const Snapshot& picture)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The sizes are compared first because the loop reads the picture's width and height out of
    // both. An image that could not be loaded is null, 0 × 0, and so ends here unless the picture
    // is empty too.
    if (rgb.size() != QSize(picture.width(), picture.height()))
        return false;
    // Rows are compared one at a time, as each side finds the start of its own rows. The whole
    // pixel counts, its top byte included, which RGB32 holds as 0xFF.
    for (int y = 0; y < picture.height(); ++y)
        if (std::memcmp(rgb.constScanLine(y), picture.row(y), std::size_t(picture.width()) * sizeof(Pixel)) != 0)
            return false;
    return true;
}

} // namespace

void WindowMenuTest::init()
{
    // The scripted error box and pickers keep references to their lists, so a test may fill
    // saveAnswers_ after init() and the picker still finds the answer.
    errors_.clear();
    saveAnswers_.clear();
    saveCaptions_.clear();
    form_ = std::make_unique<TForm1>();
    // Seeding comes after the window is made and before its first run, so the first run's seed is
    // this very number, which eachRunsSeedReproducesItsSeating() checks.
    RandSeed(20240601); // the same seating every run
    form_->setErrorDisplay(std::make_unique<RecordingDisplay>(errors_));
    form_->setSaveFilePicker(std::make_unique<ScriptedSavePicker>(saveAnswers_, saveCaptions_));
    form_->setFolderPicker(std::make_unique<ScriptedFolderPicker>(folderAnswers_, folderCaptions_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Window shortcuts answer only in the active window, so a test begins once this one is active.
    QVERIFY(activate(*form_));
}

void WindowMenuTest::cleanup()
{
    form_.reset();
}

void WindowMenuTest::start()
{
    child<QPushButton>(*form_, "Button1")->click();
}

// A run at the slowest pace, held by the menu's pause before its first tick.
void WindowMenuTest::startPaused()
{
    // Position p gives a tick every 1000 - p ms, so 1 means 999 ms, time enough to set the pause
    // before the first tick; 995 gives 5 ms, and 1000 holds the run.
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1);
    start();
    action("pause")->trigger();
}

QAction* WindowMenuTest::action(const char* name) const
{
    return child<QAction>(*form_, name);
}

void WindowMenuTest::menuShowsEachEntryWithItsShortcut()
{
    // A paused run is the state in which the whole menu is enabled, step included, and the pause
    // entry reads as resume.
    startPaused();
    const std::vector<MenuEntry> expected = {
        {savePictureText, QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {saveVideoText, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true},
        {"-", {}, true},
        {resumeText, QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {stepText, QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {toEndText, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), true},
        {"-", {}, true},
        {fullScreenText, QKeySequence(Qt::Key_F11), true},
        {smoothText, QKeySequence(Qt::CTRL | Qt::Key_G), true},
        {"-", {}, true},
        {copyCommandText, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), true},
        {aboutText, QKeySequence(Qt::Key_F1), true},
    };
    const std::vector<MenuEntry> shown = openMenu(*form_);
    QVERIFY2(shown == expected, describe(shown).constData());
    // Each shortcut is the window's, wherever the focus is.
    for (const QAction* a : child<ImageView>(*form_, "Image1")->actions())
        QVERIFY(a->isSeparator() || a->shortcutContext() == Qt::WindowShortcut);
}

void WindowMenuTest::entriesFollowTheRun()
{
    const auto enabled = [this] {
        QStringList on;
        for (const MenuEntry& e : openMenu(*form_))
            if (e.enabled && e.text != "-")
                on << e.text;
        return on;
    };
    const auto pauseShows = [this] { return action("pause")->text(); };
    const QStringList always{fullScreenText, smoothText, aboutText};
    const auto plus = [](QStringList entries) {
        // Adds the entries that are enabled in any state, in the menu's order: full screen and
        // smoothing go before copy command if the list ends with it, else at the end, and about
        // comes last. A list of save picture alone becomes save picture, full screen, smooth,
        // about.
        entries.insert(entries.size() - (entries.endsWith(copyCommandText) ? 1 : 0), fullScreenText);
        entries.insert(entries.indexOf(fullScreenText) + 1, smoothText);
        return entries << aboutText;
    };
    QCOMPARE(enabled(), always);

    child<TrackBar>(*form_, "TrackBar1")->setPosition(1); // 999 ms: no tick in between
    // Two guests make 2 * 1 / 2 = 1 clink, so the run is over after two steps: one for the clink,
    // one for the end.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(2);
    start();
    QCOMPARE(enabled(), plus({savePictureText, saveVideoText, pauseText, toEndText, copyCommandText}));
    action("pause")->trigger();
    QCOMPARE(pauseShows(), resumeText);
    QCOMPARE(enabled(), plus({savePictureText, saveVideoText, resumeText, stepText, toEndText, copyCommandText}));
    action("pause")->trigger();
    QCOMPARE(pauseShows(), pauseText);

    // The slider's own pause: a step may be taken, the menu's pause is not on.
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    QCOMPARE(enabled(), plus({savePictureText, saveVideoText, pauseText, stepText, toEndText, copyCommandText}));

    action("step")->trigger();
    action("step")->trigger(); // the end of two guests' one clink
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QCOMPARE(enabled(), plus({savePictureText, saveVideoText, copyCommandText}));

    // A jam leaves no run to make again, only its picture.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(208);
    start();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(enabled(), plus({savePictureText}));
}

void WindowMenuTest::menuEntriesDoWhatTheirShortcutsDo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("save picture") << savePictureText << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("save video") << saveVideoText << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("resume") << resumeText << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("step") << stepText << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("copy command") << copyCommandText << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("to the end") << toEndText << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    QTest::newRow("full screen") << fullScreenText << QKeySequence(Qt::Key_F11);
    QTest::newRow("smooth") << smoothText << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("about") << aboutText << QKeySequence(Qt::Key_F1);
}

// The same paused run, once through the menu and once through the shortcut:
// both do the same, and do something. The save dialogs are cancelled.
void WindowMenuTest::menuEntriesDoWhatTheirShortcutsDo()
{
    QFETCH(QString, entry);
    QFETCH(QKeySequence, shortcut);
    const auto outcome = [&](const std::function<void()>& choose) {
        // A new window each time gives the three outcomes the same start; init() also seeds the
        // random source again, so the copied command carries the same seed through menu and key.
        init();
        // The clipboard is the application's and outlives the window, so an earlier copy would
        // show up in the next outcome.
        QGuiApplication::clipboard()->clear();
        startPaused();
        choose();
        // One line of text holds what the entries can change, so outcomes compare as strings and a
        // failure prints what differed. Dialogs are counted by the captions asked for; full screen
        // shows as Panel1 being hidden.
        const QString outcome = QString("clinks %1, %2, timer %3, clipboard %4, dialogs %5, full screen %6, "
                                        "smooth %7, about %8")
                                    .arg(form_->scene().licznik)
                                    .arg(action("pause")->text())
                                    .arg(child<Timer>(*form_, "Timer1")->enabled())
                                    .arg(QGuiApplication::clipboard()->text())
                                    .arg(saveCaptions_.size())
                                    .arg(!child<QWidget>(*form_, "Panel1")->isVisibleTo(form_.get()))
                                    .arg(child<ImageView>(*form_, "Image1")->smooth())
                                    .arg(form_->findChild<QWidget*>("about") != nullptr);
        if (QWidget* about = form_->findChild<QWidget*>("about"))
            delete about;
        return outcome;
    };
    const QString untouched = outcome([] {});
    const QString byMenu = outcome([&] { openMenu(*form_, entry); });
    const QString byKey = outcome([&] { pressShortcut(*form_, shortcut); });
    QCOMPARE(byKey, byMenu);
    QVERIFY2(byMenu != untouched, qPrintable(byMenu));
    QVERIFY(errors_.empty());
}

// The probe below finds every key the controls use: Space and Return on
// the buttons, Space on the check box, the arrows, page keys, Home and End
// on the slider, and in the fields what they type and every binding of
// Qt's editing keys on this platform (Ctrl+K and Ctrl+U on X11 among them).
void WindowMenuTest::probeSeesTheKeysTheControlsUse_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("key");
    const auto row = [](const char* control, const QKeySequence& key) {
        QTest::addRow("%s %s", control, qPrintable(key.toString())) << QString(control) << key;
    };
    for (const char* button : {"Button1", "Button2"}) {
        row(button, QKeySequence(Qt::Key_Space));
        row(button, QKeySequence(Qt::Key_Return));
    }
    row("CheckBox1", QKeySequence(Qt::Key_Space));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Home, Qt::Key_End})
        row("TrackBar1", QKeySequence(key));
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_5, Qt::Key_Minus, Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                        Qt::Key_Backspace})
        row("SpinEdit1", QKeySequence(key));
    for (Qt::Key key : {Qt::Key_5, Qt::Key_A, Qt::Key_Backslash, Qt::Key_Space, Qt::Key_Backspace})
        row("Edit1", QKeySequence(key));
    const QKeySequence::StandardKey editing[] = {
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste,
        QKeySequence::Cut, QKeySequence::Delete, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine, QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord};
    // One standard key can have several bindings, and which ones depends on the platform, so the
    // rows are made from what Qt reports at run time.
    for (QKeySequence::StandardKey standard : editing)
        for (const QKeySequence& binding : QKeySequence::keyBindings(standard)) {
            row("Edit1", binding);
            row("SpinEdit1", binding);
        }
}

// Guards the probe itself: were takesKey() to miss keys, shortcutsLeaveTheFocusedControlItsKeys()
// could pass without showing anything.
void WindowMenuTest::probeSeesTheKeysTheControlsUse()
{
    QFETCH(QString, control);
    QFETCH(QKeySequence, key);
    QWidget* widget = child<QWidget>(*form_, qPrintable(control));
    QVERIFY(focus(widget));
    QVERIFY(takesKey(widget, key[0]));
}

void WindowMenuTest::shortcutsLeaveTheFocusedControlItsKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");
    for (const char* control : {"Button1", "SpinEdit1", "TrackBar1", "Edit1", "Button2", "CheckBox1"})
        for (const char* entry : {"savePicture", "saveVideo", "pause", "step", "toEnd", "fullScreen", "smooth",
                                  "copyCommand", "about", "openMenu"})
            QTest::addRow("%s %s", control, entry) << QString(control) << QString(entry);
}

// With each control focused, each shortcut: the control does not take the
// key (so the shortcut steals nothing from it), and pressed as a user does,
// the key runs the entry (when it is enabled) and leaves the control as it
// was. The folder field is disabled during a run: it is tried after one.
void WindowMenuTest::shortcutsLeaveTheFocusedControlItsKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, entry);
    if (control == "Edit1") {
        // Timer1Timer() called by hand takes this run of two guests to its end without waiting for
        // ticks, after which the folder field is enabled and can be focused.
        child<SpinEdit>(*form_, "SpinEdit1")->setValue(2);
        start();
        while (child<Timer>(*form_, "Timer1")->enabled())
            form_->Timer1Timer();
    } else {
        startPaused();
    }
    QAction* a = action(qPrintable(entry));
    QWidget* widget = child<QWidget>(*form_, qPrintable(control));
    QVERIFY(focus(widget));
    const QKeyCombination key = a->shortcut()[0];
    QVERIFY2(!takesKey(widget, key), qPrintable(control + " uses " + a->shortcut().toString()));

    // Read before the key is sent, as running the entry may change it: a run that ends disables
    // its own entries.
    const bool enabled = a->isEnabled();
    // Taken after the probe, whose own key events could already have moved something, so that only
    // the real key press lies between the two readings.
    const QString before = stateOf(widget);
    QSignalSpy triggered(a, &QAction::triggered);
    // A button pressed and let go again looks unchanged to stateOf(), so its pressed signal is
    // counted too; for other controls the pointer stays null and the check passes.
    std::unique_ptr<QSignalSpy> pressed;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        pressed = std::make_unique<QSignalSpy>(button, &QAbstractButton::pressed);
    {
        // The picture's menu, when the key opens it, is closed unused.
        const WindowAnswers menu({[](QWidget& opened) { opened.close(); }});
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    }
    QCOMPARE(triggered.count(), enabled ? 1 : 0);
    QCOMPARE(stateOf(widget), before);
    QVERIFY(!pressed || pressed->isEmpty());
    // When no about window is open, findChild() gives null, and deleting null does nothing.
    delete form_->findChild<QWidget*>("about");
    if (entry != "fullScreen") // which hides the panel, and the focus with it
        QCOMPARE(form_->focusWidget(), widget);
}

void WindowMenuTest::pauseHoldsTheRunAndLeavesTheSlider()
{
    TrackBar* slider = child<TrackBar>(*form_, "TrackBar1");
    const Timer* timer = child<Timer>(*form_, "Timer1");
    // 30 guests make 30 * 29 / 2 = 435 clinks, over two seconds at 5 ms, so the run is not over by
    // itself when the pause is checked.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(30);
    slider->setPosition(995); // 5 ms
    start();
    QTRY_VERIFY(form_->scene().licznik >= 2);

    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_P));
    const int held = form_->scene().licznik;
    // Twenty intervals of 5 ms: a run still going would have counted on.
    QTest::qWait(100);
    QCOMPARE(form_->scene().licznik, held);
    QCOMPARE(slider->position(), 995);
    QCOMPARE(timer->interval(), 5);
    QCOMPARE(action("pause")->text(), resumeText);
    QVERIFY(!child<QLineEdit>(*form_, "Edit1")->isEnabled()); // still a run

    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(action("pause")->text(), pauseText);
    QTRY_VERIFY(form_->scene().licznik > held);
    QVERIFY(errors_.empty());
}

void WindowMenuTest::resumeKeepsTheSlidersPause()
{
    TrackBar* slider = child<TrackBar>(*form_, "TrackBar1");
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(30);
    slider->setPosition(995);
    start();
    action("pause")->trigger();
    slider->setFocus();
    // End takes the slider to 1000, where there are no ticks, so two pauses now hold the run and
    // the menu's resume lifts only one.
    QTest::keyClick(slider, Qt::Key_End); // the slider's pause as well
    action("pause")->trigger();
    const int held = form_->scene().licznik;
    QTest::qWait(100);
    QCOMPARE(form_->scene().licznik, held);
    QCOMPARE(action("pause")->text(), pauseText);
    QVERIFY(action("step")->isEnabled());

    QTest::keyClick(slider, Qt::Key_Left); // 1 ms
    QTRY_VERIFY(form_->scene().licznik > held);
}

// Frames appear one per step, each the picture the step drew; the step
// after the last clink is the end, as a tick's is.
void WindowMenuTest::stepDrawsCountsAndSavesOneTick()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_);
    // Three guests make three clinks: steps 1 to 3 write a frame each, step 4 ends the run, and
    // step 5 finds the entry disabled.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(3);
    startPaused();
    const QDir countFolder(dir.filePath("3"));
    const ImageView* image = child<ImageView>(*form_, "Image1");
    QStringList expected;
    for (int i = 1; i <= 3; ++i) {
        // Holding the old picture keeps its pixels alive, so the new one cannot come to lie at the
        // same address and comparing addresses tells them apart.
        const Snapshot before = image->picture();
        pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(form_->scene().licznik, i);
        QVERIFY(image->picture().bits() != before.bits());
        expected << QString("%1.bmp").arg(i);
        QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name), expected);
        QVERIFY(samePixels(QImage(countFolder.filePath(expected.back())), image->picture()));
        QCOMPARE(action("pause")->text(), resumeText);
    }
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(form_->scene().licznik, 3);
    QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name), expected);
    // The ending step adds no fourth file; 3.bmp matches the picture as it now stands, so the last
    // frame was written again.
    QVERIFY(samePixels(QImage(countFolder.filePath("3.bmp")), image->picture())); // the final caption
    QVERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(*form_, "Edit1")->isEnabled());
    QVERIFY(!action("pause")->isEnabled());
    QCOMPARE(action("pause")->text(), pauseText);
    QVERIFY(!action("step")->isEnabled());
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N)); // nothing left
    QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name), expected);
    QVERIFY(errors_.empty());
}

void WindowMenuTest::stepAlsoInTheSlidersPause()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start();
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(form_->scene().licznik, 1);
    QVERIFY(child<Timer>(*form_, "Timer1")->enabled());
    QCOMPARE(child<TrackBar>(*form_, "TrackBar1")->position(), 1000);
}

// Saving on: two steps write frames 1 and 2, and the resumed run writes the
// rest in turn, each frame once, to the end.
void WindowMenuTest::resumedAfterStepsTheRunGoesOnFromThere()
{
    const WindowFolder dir;
    dir.saveFramesFrom(*form_);
    // Four guests make 4 * 3 / 2 = 6 clinks and so frames 1 to 6, two by step and four by tick.
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(4);
    child<TrackBar>(*form_, "TrackBar1")->setPosition(995); // 5 ms
    start();
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_P)); // before the first tick
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N));
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_N));
    const QDir countFolder(dir.filePath("4"));
    QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name), (QStringList{"1.bmp", "2.bmp"}));
    // Ten intervals pass to show that stepping has not set the run going again.
    QTest::qWait(50);
    QCOMPARE(form_->scene().licznik, 2);

    // The spy is set up after the steps, so it counts the resumed run's ticks alone: four clinks
    // and the end make 5.
    QSignalSpy ticks(child<Timer>(*form_, "Timer1"), &Timer::tick);
    pressShortcut(*form_, QKeySequence(Qt::CTRL | Qt::Key_P));
    QTRY_VERIFY(!child<Timer>(*form_, "Timer1")->enabled());
    QCOMPARE(ticks.count(), 5); // clinks 3 to 6, then the end
    QCOMPARE(countFolder.entryList(QDir::Files, QDir::Name),
             (QStringList{"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"}));
    QVERIFY(samePixels(QImage(countFolder.filePath("6.bmp")), child<ImageView>(*form_, "Image1")->picture()));
    QVERIFY(errors_.empty());
}

void WindowMenuTest::savedPictureIsThePictureShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bmp");
    QTest::newRow("png") << "obraz.png" << false;
    QTest::newRow("bmp") << "obraz.bmp" << true;
    // The last extension decides, in capitals too: OBRAZ.BMP is a BMP, obraz.bmp.png a PNG.
    QTest::newRow("BMP") << "OBRAZ.BMP" << true;
    QTest::newRow("other name") << "obraz.bmp.png" << false;
}

// PNG holds exactly the picture's pixels; BMP is the frame file's bytes.
void WindowMenuTest::savedPictureIsThePictureShown()
{
    QFETCH(QString, name);
    QFETCH(bool, bmp);
    const WindowFolder dir;
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(5);
    startPaused();
    for (int i = 0; i < 4; ++i)
        action("step")->trigger();
    const Snapshot shown = child<ImageView>(*form_, "Image1")->picture();

    saveAnswers_ = {dir.filePath(name)};
    action("savePicture")->trigger();
    QCOMPARE(saveCaptions_, std::vector<QString>{QString("Zapisz obraz")});
    QVERIFY(errors_.empty());
    // The folder is listed before the writer below adds its own files, so this shows that saving
    // made this one file and nothing beside it.
    QCOMPARE(dir.everything(), QStringList{name});
    const QByteArray saved = fileBytes(dir.filePath(name));
    if (bmp) {
        FrameWriter frames;
        // The writer puts a frame at folder/guests/number.bmp, here frames/5/4.bmp, and that file
        // is the measure for the saved one.
        frames.write(shown, dir.filePath("frames/").toStdString(), 5, 4);
        QVERIFY(saved == fileBytes(dir.filePath("frames/5/4.bmp")));
    } else {
        QVERIFY(saved.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(samePixels(QImage::fromData(saved, "png"), shown));
    }
}

// The run goes on behind the dialog; what is saved is the picture when the
// user asked.
void WindowMenuTest::savedPictureIsTakenWhenAskedFor()
{
    const WindowFolder dir;
    startPaused();
    const Snapshot asked = child<ImageView>(*form_, "Image1")->picture();
    auto picker = std::make_unique<ScriptedSavePicker>(saveAnswers_, saveCaptions_);
    // Runs one tick while the dialog counts as open. It has to be set before the picker is handed
    // over, as the pointer here is empty after the move.
    picker->whileOpen = [this] { form_->Timer1Timer(); };
    form_->setSaveFilePicker(std::move(picker));
    saveAnswers_ = {dir.filePath("obraz.png")};
    action("savePicture")->trigger();
    QCOMPARE(form_->scene().licznik, 1);
    QVERIFY(samePixels(QImage(dir.filePath("obraz.png")), asked));
    // Shows that the tick did change the picture; without that the check above would prove
    // nothing.
    QVERIFY(!samePixels(QImage(dir.filePath("obraz.png")), child<ImageView>(*form_, "Image1")->picture()));
}

void WindowMenuTest::cancelledPictureSaveWritesNothing()
{
    WindowFolder dir;
    // With the temporary folder as working folder, a file written under a relative name would land
    // in it and show in the listing below.
    dir.enter();
    startPaused();
    action("savePicture")->trigger(); // no answer: cancelled
    QCOMPARE(saveCaptions_.size(), std::size_t(1));
    QCOMPARE(dir.everything(), QStringList());
    QVERIFY(errors_.empty());
}

void WindowMenuTest::pictureThatCannotBeSavedIsTold()
{
    const WindowFolder dir;
    startPaused();
    const QString path = dir.filePath("brak/obraz.png");
    saveAnswers_ = {path};
    action("savePicture")->trigger();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].text, QString::fromUtf8("Nie zapisano obrazu %1: nie ma takiego katalogu.").arg(path));
    QCOMPARE(dir.everything(), QStringList());
}

// The window started with --guests 7 --seed 99: the first run's command
// carries both; a later run's, its own seed, the colours its start found
// and the window's pace.
void WindowMenuTest::copiedCommandMakesTheRunAgain()
{
    TForm1 form(WindowOptions{7, 99});
    form.setErrorDisplay(std::make_unique<RecordingDisplay>(errors_));
    // At 1000 the slider makes no ticks, and the command below has no --pace; at 500 it has --pace
    // 500.
    child<TrackBar>(form, "TrackBar1")->setPosition(1000);
    child<QPushButton>(form, "Button1")->click();
    const QString program = QCoreApplication::applicationFilePath();
    form.findChild<QAction*>("copyCommand")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             program + QString(" --guests 7 --seed 99 --video stukniecia.mp4"));

    // Started again before the first tick: the background is the first
    // run's last guest's colour (RRGGBB, the canvas keeps red low).
    const std::uint32_t last = form.scene().mans.back().color;
    // A canvas colour of 0x112233 has red 0x33 in its low byte and becomes 332211: the outer bytes
    // change places, the middle one stays, and zeros on the left fill it up to six digits.
    const QString background =
        QStringLiteral("%1").arg((last & 0xFF) << 16 | (last & 0xFF00) | (last >> 16 & 0xFF), 6, 16, QChar(u'0'));
    child<SpinEdit>(form, "SpinEdit1")->setValue(12);
    child<QPushButton>(form, "Button1")->click();
    child<TrackBar>(form, "TrackBar1")->setPosition(500);
    form.findChild<QAction*>("copyCommand")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             program + QString(" --guests 12 --seed %1 --pace 500 --background %2 --video stukniecia.mp4")
                           .arg(*form.run()->seed)
                           .arg(background));
    QVERIFY(errors_.empty());
}

void WindowMenuTest::commandNamesTheProgramAsTheShellFindsIt()
{
    const WindowFolder dir;
    const auto executable = [&dir](const QString& path) {
        QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(path)).absolutePath()));
        QFile file(dir.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    executable("bin/stukniecia");
    executable("other/stukniecia");
    executable("my folder/it's/stukniecia");
    // PATH belongs to the whole process, so it is kept here and put back after the last
    // comparison.
    const QByteArray path = qgetenv("PATH");
    const RunRecipe run{30, 7, {}, 0};
    const auto command = [&](const QString& searched, const QString& program) {
        qputenv("PATH", dir.filePath(searched).toLocal8Bit());
        return reproducingCommand(run, dir.filePath(program));
    };
    const QString tail = " --guests 30 --seed 7 --video stukniecia.mp4";
    QCOMPARE(command("bin", "bin/stukniecia"), "stukniecia" + tail);
    // The search finds the same name in another folder, where it is a different file, so the
    // command has to give the full path.
    QCOMPARE(command("other", "bin/stukniecia"), dir.filePath("bin/stukniecia") + tail);
    // The space calls for single quotes, and a quote inside them is written as a closing quote, an
    // escaped quote and an opening one.
    QCOMPARE(command("bin", "my folder/it's/stukniecia"),
             "'" + dir.filePath("my folder/it'\\''s/stukniecia") + "'" + tail);
    qputenv("PATH", path);
}

// Every run knows the seed with which the export seats its guests where the
// run seated them, the second and third after start-up as the first.
void WindowMenuTest::eachRunsSeedReproducesItsSeating()
{
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    SpinEdit* count = child<SpinEdit>(*form_, "SpinEdit1");
    std::vector<std::uint64_t> seeds;
    // 7 comes twice, so the different seeds of those two runs cannot come from the number of
    // guests.
    for (int guests : {7, 5, 7}) {
        count->setValue(guests);
        start();
        action("step")->trigger();
        QVERIFY(form_->run());
        QCOMPARE(form_->run()->guests, guests);
        // This drawing seats its guests from the count and the seed alone, so equal seats show
        // that the recorded seed is the one the run used.
        const RunDrawing drawing(guests, *form_->run()->seed);
        QVERIFY(drawing.scene().mans == form_->scene().mans);
        seeds.push_back(*form_->run()->seed);
    }
    QVERIFY(seeds[0] != seeds[1] && seeds[1] != seeds[2] && seeds[0] != seeds[2]);
    QCOMPARE(seeds[0], std::uint64_t(20240601)); // the source as init() seeded it
}
