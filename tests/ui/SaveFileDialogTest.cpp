/*
 * Tests the program's save dialog by opening it and answering it with key presses and clicks. One
 * test builds the dialog directly and reads its settings; the others go through a picker, whose
 * call blocks until the dialog is answered, so the answer is handed over beforehand as a function
 * that runs while the dialog is open. A picker remembers the folder of the last chosen file, and
 * several tests use two picks on the same picker for that reason.
 */
#include "tests/ui/SaveFileDialogTest.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/ui/DialogDriving.h"
#include "ui/DialogSaveFilePicker.h"
#include "ui/SaveFileDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using stukniecia::DialogSaveFilePicker;
using stukniecia::SaveFileDialog;
using stukniecia::SaveFileRequest;
using stukniecia::testing::TemporaryFolder;

namespace {

const SaveFileRequest pictureRequest{QStringLiteral("Zapisz obraz"),
                                     {QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("Obraz BMP (*.bmp)")},
                                     QStringLiteral("stukniecia-4-6.png")};

// Opens the dialog through the picker and gives back the path chosen, empty when cancelled; the
// answer is called with the open dialog and has to close it by accepting or cancelling.
QString pickWith(DialogSaveFilePicker& picker, QWidget& parent, const std::function<void(QWidget& dialog)>& answer)
{
    return answerDialog<QString>([&] { return picker.pickSaveFile(&parent, pictureRequest); }, answer);
}

QStringList visibleButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    // Qt's dialog also holds buttons it keeps hidden, so only those the user can see are listed.
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible())
            texts << b->text();
    return texts;
}

// Picks the kind of file as a user does: the list below the name, one down.
void chooseNextKind(QWidget& dialog)
{
    auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!kinds)
        return;
    // Down on the closed list selects the next kind at once, here from PNG to BMP, with no popup
    // to handle.
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Down);
}

} // namespace

void SaveFileDialogTest::looksAsDescribed()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    SaveFileDialog dialog(&window, pictureRequest, QDir::homePath());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The tests look up Qt's own child widgets by name, which a native dialog would not have.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.windowTitle(), QString("Zapisz obraz"));
    QCOMPARE(dialog.nameFilters(), pictureRequest.nameFilters);
    QCOMPARE(dialog.selectedNameFilter(), QString("Obraz PNG (*.png)"));
    QCOMPARE(dialog.defaultSuffix(), QString("png"));
    QCOMPARE(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), QString("stukniecia-4-6.png"));
    // Canonical paths are compared, so a home folder reached through a symbolic link still
    // matches.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir::home().canonicalPath());
    const QStringList buttons = visibleButtonTexts(dialog);
    QVERIFY2(buttons.contains(QString::fromUtf8("&Zapisz")) && buttons.contains(QString::fromUtf8("Anuluj")),
             qPrintable(buttons.join(", ")));

    const QPoint centre = dialog.geometry().center();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Halving an odd width or height loses half a pixel, so the centres may lie one step apart.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 1,
             qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
}

// A name without an extension takes the kind's; one with an extension keeps
// it; choosing the other kind changes the proposed name's.
void SaveFileDialogTest::typedNameTakesTheKindsExtension_data()
{
    QTest::addColumn<bool>("otherKind");
    QTest::addColumn<QString>("typed"); // empty: the proposed name as it stands
    QTest::addColumn<QString>("chosen");
    QTest::newRow("png by default") << false << "obraz" << "obraz.png";
    QTest::newRow("bmp chosen") << true << "obraz" << "obraz.bmp";
    QTest::newRow("own extension") << false << "obraz.bmp" << "obraz.bmp";
    // An empty text means Return on the untouched field, so the .png of the proposed name has to
    // have become .bmp when the kind changed.
    QTest::newRow("proposed name, bmp chosen") << true << "" << "stukniecia-4-6.bmp";
}

void SaveFileDialogTest::typedNameTakesTheKindsExtension()
{
    QFETCH(bool, otherKind);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    const TemporaryFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    QWidget window;
    window.show();
    DialogSaveFilePicker picker;
    // The first save puts the next dialog in the temporary folder.
    const QString first = pickWith(picker, window, [&](QWidget& dialog) { typeAndReturn(dialog, dir.filePath("x")); });
    QCOMPARE(first, dir.filePath("x.png"));
    // The second dialog opens in the temporary folder, so the bare name typed here is completed to
    // a path in it.
    const QString picked = pickWith(picker, window, [&](QWidget& dialog) {
        if (!QTest::qWaitForWindowActive(&dialog))
            return;
        if (otherKind)
            chooseNextKind(dialog);
        if (typed.isEmpty()) {
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setFocus();
            typeAndReturn(dialog, typed);
        }
    });
    QCOMPARE(picked, dir.filePath(chosen));
}

// Qt asks before an existing file is replaced; "Tak" replaces it.
void SaveFileDialogTest::existingFileIsReplacedOnlyWhenConfirmed()
{
    const TemporaryFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    QFile existing(dir.filePath("obraz.png"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QWidget window;
    window.show();
    DialogSaveFilePicker picker;
    QString question;
    const auto confirm = [&question](QWidget& window) {
        // The parameter hides the outer window of the same name; a window that is no message box
        // is passed over.
        auto* box = qobject_cast<QMessageBox*>(&window);
        if (!box)
            return;
        question = box->text();
        // The button is found by its role, so the click does not depend on the translated text.
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole)
                b->click();
    };
    const QString picked = answerDialog<QString>(
        [&] { return picker.pickSaveFile(&window, pictureRequest); },
        [&](QWidget& dialog) {
            // Typed a moment after the dialog opened, as a person types: the
            // question its Return brings is answered all the same.
            QTest::qWait(20);
            typeAndReturn(dialog, dir.filePath("obraz.png"));
        },
        {confirm});
    // If no question had come up, the text would still be empty and this would fail, even with the
    // right path returned.
    QVERIFY2(question.contains(QString::fromUtf8("już istnieje")), qPrintable(question));
    QCOMPARE(picked, dir.filePath("obraz.png"));
}

void SaveFileDialogTest::opensWhereTheLastFileWent()
{
    const TemporaryFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    QWidget window;
    window.show();
    DialogSaveFilePicker picker;
    QString opened;
    pickWith(picker, window, [&](QWidget& dialog) {
        // The folder has to be read before typing, since accepting the file closes the dialog.
        opened = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        typeAndReturn(dialog, dir.filePath("a.png"));
    });
    QCOMPARE(QDir(opened).canonicalPath(), QDir::home().canonicalPath());
    pickWith(picker, window, [&](QWidget& dialog) {
        // The same picker opens again, now in the folder of a.png; Escape ends the dialog once the
        // folder is noted.
        opened = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(QDir(opened).canonicalPath(), QDir(dir.path()).canonicalPath());
}

void SaveFileDialogTest::cancelChoosesNothing()
{
    QWidget window;
    window.show();
    DialogSaveFilePicker picker;
    const QString picked = pickWith(picker, window, [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QVERIFY(picked.isEmpty());
}
