#include "tests/ui/FormCreateTest.h"

#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "failure/Failure.h"
#include "language/Translation.h"
#include "model/Scene.h"
#include "tests/support/FormChild.h"
#include "tests/ui/DialogDriving.h"
#include "ui/ErrorDisplay.h"
#include "ui/FolderPicker.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace stukniecia;

namespace {

class RecordingDisplay : public ErrorDisplay {
public:
    explicit RecordingDisplay(QStringList& log) : log_(log) {}
    void showError(QWidget*, const QString&, const QString& text) override { log_ << text; }

private:
    QStringList& log_;
};

} // namespace

// FormCreate fails when the picture's text cannot start: the error box says
// so, the window opens all the same, and what would draw says it cannot.
void FormCreateTest::failureIsShownAndTheWindowGoesOn()
{
    // Qt's own text has started FreeType once for good before this.
    QLabel warmUp(QStringLiteral("Ą"));
    warmUp.adjustSize();

    QStringList shown;
    const WindowAnswers answers({[&shown](QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            shown << box->text();
            box->done(QMessageBox::Ok);
        }
    }});
    failNextFreeTypeStart();
    TForm1 form;
    QVERIFY(answers.allAnswered());
    QCOMPARE(shown, QStringList{QStringLiteral("Nie można uruchomić biblioteki FreeType.")});

    QStringList errors;
    form.setErrorDisplay(std::make_unique<RecordingDisplay>(errors));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    child<QPushButton>(form, "Button1")->click();
    QCOMPARE(errors, QStringList{QString::fromUtf8(
                         "Nie ma obrazu symulacji: nie udało się go utworzyć przy uruchomieniu programu.")});
    QVERIFY(form.scene().mans.empty()); // refused before anything changed
    QVERIFY(!child<Timer>(form, "Timer1")->enabled());
    QVERIFY(child<QLineEdit>(form, "Edit1")->isEnabled());
    QVERIFY_THROWS_EXCEPTION(Failure, form.Timer1Timer());
    QVERIFY_THROWS_EXCEPTION(Failure, form.wyswietlLudzi());

    // What does not draw still works.
    child<TrackBar>(form, "TrackBar1")->setPosition(100);
    QCOMPARE(child<Timer>(form, "Timer1")->interval(), 900);
    QCOMPARE(errors.size(), 1);
}
