/*
 * Checks the folder dialog in two ways. Its looks are read from a dialog opened with show(), which
 * returns at once and lets the test measure the widgets. Its answers go through
 * DialogFolderPicker, whose call blocks in the dialog's own event loop, so pickWith hands over a
 * callback that drives the dialog from inside that loop and then returns the folder picked.
 */
#include "tests/ui/FolderDialogTest.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/ui/DialogDriving.h"
#include "ui/DialogFolderPicker.h"
#include "ui/FolderDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using stukniecia::DialogFolderPicker;
using stukniecia::FolderDialog;

namespace {

const QString prompt = QString::fromUtf8("Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.");

// The answer runs once the dialog is shown; if it leaves the dialog open, the deadline in
// WindowAnswers closes it and the test fails.
QString pickWith(QWidget& parent, const std::function<void(QWidget& dialog)>& answer)
{
    DialogFolderPicker picker;
    return answerDialog<QString>([&] { return picker.pickFolder(&parent, prompt); }, answer);
}

} // namespace

void FolderDialogTest::looksAsDescribed()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    FolderDialog dialog(&window, prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The prompt inside the dialog, above every view of folders.
    const QLabel* label = nullptr;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == prompt && l->isVisible())
            label = l;
    QVERIFY(label);
    // Both edges are mapped to the dialog's coordinates, since label and views may sit in
    // different parents.
    const int promptBottom = label->mapTo(&dialog, QPoint(0, label->height())).y();
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->isVisible())
            QVERIFY(promptBottom <= view->mapTo(&dialog, QPoint(0, 0)).y());
    }

    // Either outcome will do: no such button at all, or one that is hidden.
    const QToolButton* newFolder = dialog.findChild<QToolButton*>("newFolderButton");
    QVERIFY(!newFolder || !newFolder->isVisible());
    QVERIFY(dialog.testOption(QFileDialog::ReadOnly));
    QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
    // Canonical paths resolve symbolic links, so a home folder reached through a link still
    // compares equal.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir::home().canonicalPath());
    QVERIFY(dialog.selectedFiles().value(0) == dialog.directory().absolutePath()); // nothing selected

    const QPoint centre = dialog.geometry().center();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Centres are whole pixels, so one pixel of rounding is allowed, counted over both axes
    // together: 1 across and 1 down makes 2 and fails.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 1,
             qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
}

// A folder typed into the field and confirmed with Return is the one chosen,
// whatever the view has selected; nothing typed chooses the folder shown.
void FolderDialogTest::returnChoosesWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed"); // %1 stands for a temporary folder
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("absolute") << "%1/out" << false << "%1/out";
    QTest::newRow("trailing slash") << "%1/out/" << false << "%1/out";
    QTest::newRow("not cleaned") << "%1/./out/../out" << false << "%1/out";
    QTest::newRow("over a folder selected in the view") << "%1/out" << true << "%1/out";
    QTest::newRow("nothing: the folder shown") << "" << false << QDir::homePath();
}

void FolderDialogTest::returnChoosesWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, selectFirst);
    QFETCH(QString, chosen);
    const stukniecia::testing::TemporaryFolder folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    // Exactly two folders, the count that the wait on the view's rows relies on.
    QVERIFY(dir.mkpath("out") && dir.mkpath("other"));
    // Rows without a marker skip arg(), which would warn about a missing place to fill.
    if (typed.contains(u'%'))
        typed = typed.arg(dir.path());
    if (chosen.contains(u'%'))
        chosen = chosen.arg(dir.path());
    // Both sides are cleaned before comparing, so the test asks for the same folder, not the same
    // spelling: "%1/out/" and "%1/out" are equal.
    chosen = QDir::cleanPath(chosen);

    QWidget window;
    window.show();
    const QString picked = pickWith(window, [&](QWidget& dialog) {
        if (selectFirst) {
            // Browsed to the temporary folder, "other" picked in the view.
            auto& fileDialog = static_cast<QFileDialog&>(dialog);
            // The file system model fills in the background, hence the retrying row count before
            // "other" is looked up. A failed check here leaves only the lambda, and the dialog
            // stays open until the deadline.
            fileDialog.setDirectory(dir.path());
            auto* view = dialog.findChild<QAbstractItemView*>("listView");
            QVERIFY(view);
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            const QModelIndexList other = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                               Qt::DisplayRole, "other");
            QCOMPARE(other.size(), 1);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(other[0]).center());
            // Proves that a rival choice is in place before typing; without it the row would pass
            // with nothing to override.
            QCOMPARE(fileDialog.selectedFiles().value(0), dir.filePath("other"));
        }
        typeAndReturn(dialog, typed);
    });
    QCOMPARE(QDir::cleanPath(picked), chosen);
}

void FolderDialogTest::cancelChoosesNothing()
{
    QWidget window;
    window.show();
    // An empty string is how the picker reports that no folder was chosen.
    const QString picked = pickWith(window, [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QVERIFY(picked.isEmpty());
}
