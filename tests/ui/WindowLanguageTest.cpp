/*
 * Checks the window's texts, Qt's own buttons and an error message against the language named in
 * EXPECTED_LANGUAGE. initTestCase() turns that variable into english_, and the tests that follow
 * pick the Polish or English text by it. The form's fixed texts come from a table looked up by
 * component name; the pause entry and the error message are brought about by working the window,
 * since they change or appear only then.
 */
#include "tests/ui/WindowLanguageTest.h"

#include "tests/support/FormChild.h"
#include "tests/ui/RecordingDisplay.h"
#include "tests/ui/ScriptedPickers.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace stukniecia;

namespace {

// Finds the component by name and returns the text the user reads from it, which has a different
// getter for each kind: a title for the form and the group box, a text for the rest. The
// QAbstractButton lookup covers push buttons and the check box alike.
QString textOf(TForm1& form, const QString& name)
{
    if (name == u"Form1")
        return form.windowTitle();
    if (auto* action = form.findChild<QAction*>(name))
        return action->text();
    if (auto* label = form.findChild<QLabel*>(name))
        return label->text();
    if (auto* box = form.findChild<QGroupBox*>(name))
        return box->title();
    if (auto* button = form.findChild<QAbstractButton*>(name))
        return button->text();
    // qFatal() ends the program, so no value needs to be returned after it.
    qFatal("no component %s", qPrintable(name));
}

} // namespace

void WindowLanguageTest::initTestCase()
{
    const QByteArray expected = qgetenv("EXPECTED_LANGUAGE");
    // When this fails, Qt Test skips the remaining tests, so none runs with an english_ that was
    // not set on purpose.
    QVERIFY2(expected == "pl" || expected == "en", "EXPECTED_LANGUAGE must be pl or en");
    english_ = expected == "en";
}

void WindowLanguageTest::formSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    const struct {
        const char* name;
        const char* polish;
        const char* english;
    } texts[] = {
        {"Form1", "Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym",
         "Super hyper simulation - how many clinks of glasses it takes for everyone to clink with everyone"},
        {"Label1", "Ilość biesiadników:", "Number of guests:"},
        {"Label2", "Szybkość:", "Speed:"},
        {"Button1", "Symuluj stuknięcia", "Simulate clinks"},
        {"GroupBox1", "Lokalizacja zapisu graficznych plików wyjściowych:", "Where to save the output picture files:"},
        {"Button2", "Przeglądaj...", "Browse..."},
        {"CheckBox1", "Zapisuj wyjście na dysk", "Save output to disk"},
        {"savePicture", "Zapisz obraz…", "Save picture…"},
        {"saveVideo", "Zapisz film…", "Save video…"},
        {"pause", "Wstrzymaj", "Pause"},
        {"step", "Następne stuknięcie", "Next clink"},
        {"copyCommand", "Kopiuj polecenie", "Copy command"},
    };
    // The texts hold Polish letters and the ellipsis character, so they are read as UTF-8; the
    // component names are plain ASCII.
    for (const auto& t : texts)
        QTest::newRow(t.name) << QString::fromLatin1(t.name) << QString::fromUtf8(t.polish)
                              << QString::fromUtf8(t.english);
}

void WindowLanguageTest::formSpeaksTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    TForm1 form;
    QCOMPARE(textOf(form, name), english_ ? english : polish);
}

// The entry's text is set again at each pause and resume: both in the language.
void WindowLanguageTest::pauseEntrySpeaksTheLanguageBothWays()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    child<QPushButton>(form, "Button1")->click();
    auto* pause = form.findChild<QAction*>(QStringLiteral("pause"));
    QVERIFY(pause);
    // The first trigger pauses the run, so the entry then offers to resume; the second turns it
    // back.
    pause->trigger();
    QCOMPARE(pause->text(), english_ ? QStringLiteral("Resume") : QStringLiteral("Wznów"));
    pause->trigger();
    QCOMPARE(pause->text(), english_ ? QStringLiteral("Pause") : QStringLiteral("Wstrzymaj"));
}

// Qt's translation of the same language, for the dialogs' buttons.
void WindowLanguageTest::qtsOwnButtonsSpeakTheLanguage()
{
    const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QString cancel = box.button(QDialogButtonBox::Cancel)->text();
    QString close = box.button(QDialogButtonBox::Close)->text();
    // The ampersand only marks the keyboard mnemonic, so it is taken out before the words are
    // compared.
    cancel.remove(u'&');
    close.remove(u'&');
    QCOMPARE(cancel, english_ ? QStringLiteral("Cancel") : QStringLiteral("Anuluj"));
    QCOMPARE(close, english_ ? QStringLiteral("Close") : QStringLiteral("Zamknij"));
}

// A handler's failure told in the box: a picture that cannot be saved.
void WindowLanguageTest::errorBoxSpeaksTheLanguage()
{
    // The error box and the picker keep references to these lists, so they are declared before the
    // form and outlive it.
    std::vector<ShownError> errors;
    std::vector<QString> answers{QStringLiteral("/proc/stukniecia-none/picture.png")};
    std::vector<QString> captions;
    TForm1 form;
    form.setErrorDisplay(std::make_unique<RecordingDisplay>(errors));
    form.setSaveFilePicker(std::make_unique<ScriptedSavePicker>(answers, captions));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Saving a picture is enabled only once a run has drawn one; on a disabled action trigger()
    // does nothing.
    child<QPushButton>(form, "Button1")->click();
    form.findChild<QAction*>(QStringLiteral("savePicture"))->trigger();
    QCOMPARE(captions, std::vector<QString>{english_ ? QStringLiteral("Save picture") : QStringLiteral("Zapisz obraz")});
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors.front().text,
             english_ ? QStringLiteral("Could not save the picture /proc/stukniecia-none/picture.png: no such folder.")
                      : QString::fromUtf8("Nie zapisano obrazu /proc/stukniecia-none/picture.png: nie ma takiego "
                                          "katalogu."));
}
