/*
 * Checks how an error turns into a box on the screen: the title made from the program's path, the
 * text made from the message, and the handler that catches what a callback throws. The first two
 * are table tests, whose body Qt Test runs once for each row of the matching _data slot. The
 * handler tests replace the real box with a display that appends to a local vector, so the calls
 * can be compared afterwards without a window.
 */
#include "tests/ui/ErrorHandlerTest.h"

#include "ui/ErrorHandler.h"
#include "ui/ErrorText.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

using namespace stukniecia;

namespace {

struct Shown {
    QWidget* parent = nullptr;
    QString title;
    QString text;
};

class RecordingDisplay : public ErrorDisplay {
public:
    // Keeps only a reference while the handler owns the display, so the log is declared before the
    // handler and outlives it.
    explicit RecordingDisplay(std::vector<Shown>& log) : log_(log) {}
    void showError(QWidget* parent, const QString& title, const QString& text) override
    {
        log_.push_back({parent, title, text});
    }

private:
    std::vector<Shown>& log_;
};

} // namespace

void ErrorHandlerTest::titleFromTheExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/stukniecia" << "stukniecia";
    QTest::newRow("first kept, rest lowered") << "/opt/Stuk/StukNIECIA" << "Stukniecia";
    // The cut comes at the first dot of the file name, not the last, so a name that begins with a
    // dot leaves an empty title.
    QTest::newRow("cut at the first dot") << "/x/Project1.tar.exe" << "Project1";
    QTest::newRow("no folder") << "Abc.D" << "Abc";
    QTest::newRow("dot in the folder") << "/a.b/Prog" << "Prog";
    QTest::newRow("Polish letters") << QString::fromUtf8("/bin/ŁÓDŹ") << QString::fromUtf8("Łódź");
    QTest::newRow("leading dot") << "/bin/.hidden" << "";
}

void ErrorHandlerTest::titleFromTheExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

void ErrorHandlerTest::messageGetsAFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Range check error" << "Range check error.";
    QTest::newRow("full stop already") << "Done." << "Done.";
    // A stop is added only when the last character sorts after '.' (0x2E): '-' is 0x2D and ',' is
    // 0x2C, so both stay bare, while '/' is 0x2F and gets one.
    QTest::newRow("sorts before the dot") << "Why -" << "Why -";
    QTest::newRow("comma sorts before") << "a," << "a,";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("digit") << "Error 5" << "Error 5.";
    QTest::newRow("Polish letter") << QString::fromUtf8("Źle ż") << QString::fromUtf8("Źle ż.");
    // In UTF-16 this text ends in a low surrogate, which sorts after the dot too; the stop has to
    // follow the whole pair.
    QTest::newRow("character outside the BMP") << QString::fromUtf8("x 😀") << QString::fromUtf8("x 😀.");
    QTest::newRow("empty") << "" << "";
}

void ErrorHandlerTest::messageGetsAFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void ErrorHandlerTest::showsWhatAHandlerThrowsAndGoesOn()
{
    QWidget owner;
    std::vector<Shown> log;
    ErrorHandler handler(&owner);
    handler.setDisplay(std::make_unique<RecordingDisplay>(log));

    bool after = false;
    // Each throw has to end inside run(), otherwise it would leave the test and the calls below
    // would never happen.
    handler.run([&] {
        throw std::runtime_error("Range check error");
        after = true;
    });
    handler.run([] { throw std::runtime_error("Nie da się rozsadzić 300 biesiadników: tylu nie zmieści się na obrazie."); });
    handler.run([] { throw std::bad_alloc(); });
    handler.run([] { throw 42; });

    QVERIFY(!after);
    QCOMPARE(log.size(), std::size_t(4));
    QCOMPARE(log[0].parent, &owner);
    QCOMPARE(log[0].title, applicationTitle(QCoreApplication::applicationFilePath()));
    // Depends on the name of the test executable, so renaming that program breaks this check.
    QCOMPARE(log[0].title, QString("ui_dialogs_tests"));
    QCOMPARE(log[0].text, QString("Range check error."));
    QCOMPARE(log[1].text, QString::fromUtf8("Nie da się rozsadzić 300 biesiadników: tylu nie zmieści się na obrazie."));
    QCOMPARE(log[2].text, QString("Out of memory."));
    // An int carries no message, so a fixed text is shown in its place.
    QCOMPARE(log[3].text, QString::fromUtf8("Nieznany błąd."));
}

void ErrorHandlerTest::showsNothingWhenAllIsWell()
{
    std::vector<Shown> log;
    ErrorHandler handler(nullptr);
    handler.setDisplay(std::make_unique<RecordingDisplay>(log));
    bool ran = false;
    handler.run([&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(log.empty());
}
