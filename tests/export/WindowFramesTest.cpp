/*
 * Saves the frames of one guest count and seed twice, once by driving the main form inside the
 * test and once by running the program as a child process, and requires both sets to be the same.
 * Each side writes to its own subfolder of one temporary folder. The file names are compared
 * before the contents, so that each name can then be opened on both sides.
 */
#include "tests/export/WindowFramesTest.h"

#include "controls/Timer.h"
#include "tests/export/support/FileContents.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/support/FormChild.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/ErrorDisplay.h"
#include "ui/TForm1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


using namespace stukniecia;
using namespace stukniecia::testing;

namespace {

// Turns an error box into a test failure, so a run with no one to close the box does not wait on
// it.
class NoBox : public ErrorDisplay {
public:
    void showError(QWidget*, const QString&, const QString& text) override
    {
        QFAIL(qPrintable(QStringLiteral("error box: ") + text));
    }
};

} // namespace

void WindowFramesTest::exportWritesTheWindowsFrames_data()
{
    QTest::addColumn<int>("guests");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seven guests") << 7 << quint64(20240601);
    // The largest 64-bit value, which must survive being written as a program argument and read
    // back.
    QTest::newRow("largest seed") << 5 << quint64(18446744073709551615ull);
    QTest::newRow("one guest") << 1 << quint64(3);
}

void WindowFramesTest::exportWritesTheWindowsFrames()
{
    QFETCH(int, guests);
    QFETCH(quint64, seed);
    TemporaryFolder folder;

    TForm1 form(WindowOptions{guests, seed});
    form.setErrorDisplay(std::make_unique<NoBox>());
    child<QLineEdit>(form, "Edit1")->setText(QString::fromStdString(folder / "window/"));
    child<QCheckBox>(form, "CheckBox1")->setChecked(true);
    child<QPushButton>(form, "Button1")->click();
    const Timer* timer = child<Timer>(form, "Timer1");
    // The ticks are called by hand, with no event loop or waiting between them, until the form
    // itself stops its timer.
    while (timer->enabled())
        form.Timer1Timer();

    const ProgramResult result = runProgram(
        {"--guests", std::to_string(guests), "--seed", std::to_string(seed), "--frames", folder / "export"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromStdString(result.err), QString());

    std::vector<std::string> windowFrames;
    std::vector<std::string> exportFrames;
    // Both prefixes are seven characters long, which is what substr(7) cuts off.
    for (const std::string& file : folder.files()) {
        if (file.rfind("window/", 0) == 0)
            windowFrames.push_back(file.substr(7));
        else if (file.rfind("export/", 0) == 0)
            exportFrames.push_back(file.substr(7));
    }
    // One frame for each pair of guests: 7 give 7 × 6 / 2 = 21. A single guest has no pair but
    // still gives one frame.
    const std::size_t clinks = guests < 2 ? 1 : std::size_t(guests) * (guests - 1) / 2;
    QCOMPARE(windowFrames.size(), clinks);
    QVERIFY(windowFrames == exportFrames);
    for (const std::string& name : windowFrames)
        QVERIFY2(fileContents(folder / ("window/" + name)) == fileContents(folder / ("export/" + name)), name.c_str());
}
