#include "tests/ui/WindowVideoTest.h"

#include "canvas/Snapshot.h"
#include "controls/ImageView.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "export/ExportArguments.h"
#include "model/Random.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/export/support/VideoProbe.h"
#include "tests/support/FormChild.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/ui/ScriptedPickers.h"
#include "ui/ExportCommand.h"
#include "ui/VideoProgressDialog.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

#include <signal.h>
#include <unistd.h>
#include <string>

using namespace stukniecia;
using namespace stukniecia::testing;

namespace {

// A digest of each decoded frame's pixels, plane by plane.
std::vector<std::size_t> frameDigests(const std::string& path)
{
    std::vector<std::size_t> digests;
    const auto facts = probeVideo(path, [&](const AVFrame& frame) {
        const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
        std::string bytes;
        for (int plane = 0; plane < 4 && frame.data[plane]; ++plane) {
            const bool chroma = plane == 1 || plane == 2;
            const int rows = chroma ? AV_CEIL_RSHIFT(frame.height, format->log2_chroma_h) : frame.height;
            const int width = av_image_get_linesize(static_cast<AVPixelFormat>(frame.format), frame.width, plane);
            for (int y = 0; y < rows; ++y)
                bytes.append(reinterpret_cast<const char*>(frame.data[plane] + y * frame.linesize[plane]),
                             static_cast<std::size_t>(width));
        }
        digests.push_back(std::hash<std::string>{}(bytes));
    });
    if (!facts)
        return {};
    return digests;
}

// The processes this one started that are still there.
std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    const QString parent = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid …"; the name may hold spaces and brackets.
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const QStringList after = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (after.size() > 1 && after[1] == parent)
            children.push_back(pid.toInt());
    }
    return children;
}

int childProcessCount()
{
    return static_cast<int>(childProcesses().size());
}

// Every picture pixel of the decoded BGR0 frame equals the picture's.
bool samePixels(const AVFrame& frame, const Snapshot& picture)
{
    if (frame.format != AV_PIX_FMT_BGR0 || frame.width != picture.width() || frame.height != picture.height())
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* row = frame.data[0] + y * frame.linesize[0];
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel p = picture.pixel(x, y);
            if (row[4 * x] != (p & 0xFF) || row[4 * x + 1] != ((p >> 8) & 0xFF) || row[4 * x + 2] != ((p >> 16) & 0xFF))
                return false;
        }
    }
    return true;
}

// Answers the modal box that comes next by the button of `text`, whenever
// it opens; gives up (and the test fails on what follows) after `ms`.
void answerNextBox(const QString& text, int ms = 10'000)
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, text, ms] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text)
                    button->click();
        }
        if (box || waited->elapsed() > ms) {
            poll->deleteLater();
            delete waited;
            poll->stop();
        }
    });
    poll->start(20);
}

QString folderText(const TemporaryFolder& folder, const std::string& name)
{
    return QString::fromStdString(folder / name);
}

} // namespace

void WindowVideoTest::init()
{
    errors_.clear();
    saveAnswers_.clear();
    saveCaptions_.clear();
    form_ = std::make_unique<TForm1>();
    RandSeed(20240601);
    form_->setErrorDisplay(std::make_unique<RecordingDisplay>(errors_));
    form_->setSaveFilePicker(std::make_unique<ScriptedSavePicker>(saveAnswers_, saveCaptions_));
    form_->setExportProgram(QStringLiteral(STUK_EXPORT_PROGRAM));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowVideoTest::cleanup()
{
    form_.reset();
}

void WindowVideoTest::start(int guests)
{
    child<SpinEdit>(*form_, "SpinEdit1")->setValue(guests);
    child<QPushButton>(*form_, "Button1")->click();
}

QAction* WindowVideoTest::action(const char* name) const
{
    return child<QAction>(*form_, name);
}

QWidget* WindowVideoTest::progressDialog() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<VideoProgressDialog*>(w) && w->isVisible())
            return w;
    return nullptr;
}

// The export runs at a lower priority than the window (nice 10): beside a
// CPU hog it gets a small share of the machine, and a video of a few
// seconds can take minutes. The waits below end when the export gets there;
// one that never does is still failed by this program's TIMEOUT.
constexpr int exportDeadlineMs = 300'000;

// The entry is enabled again once the video is done, cancelled or failed.
bool WindowVideoTest::waitForVideo()
{
    return QTest::qWaitFor([this] { return action("saveVideo")->isEnabled(); }, exportDeadlineMs);
}

// Runs after the first start from what the one before left: a start made
// before the first tick keeps its last guest's colour as the background; a
// run after a finished one outlines the circles in its last line's colour.
// The lossless video of each is the window's pictures, pixel for pixel: the
// seated guests for a second, each tick's picture, the final caption.
void WindowVideoTest::videoIsWhatTheWindowShowed()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000); // ticks by hand, one frame a clink
    auto* image = child<ImageView>(*form_, "Image1");
    start(3);
    for (int guests : {4, 3}) {
        start(guests);
        std::vector<Snapshot> shown{image->picture()};
        while (child<Timer>(*form_, "Timer1")->enabled()) {
            form_->Timer1Timer();
            shown.push_back(image->picture());
        }
        const std::string name = "run-" + std::to_string(guests) + ".mkv";
        saveAnswers_ = {folderText(folder, name)};
        action("saveVideo")->trigger();
        QVERIFY(waitForVideo());
        QVERIFY2(errors_.empty(), errors_.empty() ? "" : qPrintable(errors_[0].text));

        std::size_t frame = 0;
        int wrong = -1;
        const auto facts = probeVideo(folder / name, [&](const AVFrame& decoded) {
            const std::size_t at = frame < 30 ? 0 : std::min(frame - 29, shown.size() - 1);
            if (wrong < 0 && !samePixels(decoded, shown[at]))
                wrong = static_cast<int>(frame);
            ++frame;
        });
        QVERIFY(facts);
        QCOMPARE(facts->frames, int(30 + shown.size() - 2 + 90));
        QCOMPARE(wrong, -1);
    }
}

// The video from the window and the export of the options "Kopiuj
// polecenie" copies: the same frames.
void WindowVideoTest::videoIsTheCopiedCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("mp4") << "film.mp4";
    QTest::newRow("gif") << "film.gif";
}

void WindowVideoTest::videoIsTheCopiedCommands()
{
    QFETCH(QString, name);
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    for (int guests : {3, 6, 4}) {
        start(guests);
        form_->Timer1Timer();
    }
    form_->Timer1Timer();

    saveAnswers_ = {folderText(folder, "window-" + name.toStdString())};
    QVERIFY(action("saveVideo")->isEnabled());
    action("saveVideo")->trigger();
    QCOMPARE(saveCaptions_, std::vector<QString>{"Zapisz film"});
    QVERIFY(!action("saveVideo")->isEnabled()); // one at a time
    QVERIFY(progressDialog());
    QVERIFY(waitForVideo());
    QVERIFY2(errors_.empty(), errors_.empty() ? "" : qPrintable(errors_[0].text));
    auto* notice = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(notice);
    QCOMPARE(notice->labelText(), QString::fromUtf8("Zapisano film „window-%1”.").arg(name));

    // The options "Kopiuj polecenie" copies (the clipboard is not to be read
    // on every platform the tests run on).
    std::vector<std::string> arguments = exportArguments(exportOptionsFor(*form_->run()));
    QVERIFY(std::find(arguments.begin(), arguments.end(), "--outline") != arguments.end());
    const std::string exported = folder / ("export-" + name.toStdString());
    arguments.insert(arguments.end(), {"--video", exported});
    const ProgramResult result = runProgram(arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(folder.files(),
             (std::vector<std::string>{"export-" + name.toStdString(), "window-" + name.toStdString()}));
    const std::vector<std::size_t> fromWindow = frameDigests(folder / ("window-" + name.toStdString()));
    const std::vector<std::size_t> fromExport = frameDigests(exported);
    QVERIFY(fromWindow.size() > 30 + 6 + 90 - 1); // a second of guests, six clinks, three of the caption
    QVERIFY(fromWindow == fromExport);
}

// Each clink is shown for the window's interval, one frame at the least.
void WindowVideoTest::videoLastsAsTheRunOnScreen_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("framesPerClink");
    QTest::newRow("by hand") << 1000 << 1;
    QTest::newRow("10 ms, faster than the frames") << 990 << 1;
    QTest::newRow("100 ms") << 900 << 3;
    QTest::newRow("500 ms") << 500 << 15;
}

void WindowVideoTest::videoLastsAsTheRunOnScreen()
{
    QFETCH(int, position);
    QFETCH(int, framesPerClink);
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(position);
    start(3);
    saveAnswers_ = {folderText(folder, "film.gif")};
    action("saveVideo")->trigger();
    QVERIFY(waitForVideo());
    QVERIFY(errors_.empty());
    const auto facts = probeVideo(folder / "film.gif");
    QVERIFY(facts);
    QCOMPARE(facts->frames, 30 + 3 * framesPerClink + 90);
}

// The window is not held up while the video is made: its run ticks on.
void WindowVideoTest::runGoesOnWhileTheVideoIsMade()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(990); // 10 ms
    start(20);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    const int atStart = form_->scene().licznik;
    QVERIFY(QTest::qWaitFor([this, atStart] { return form_->scene().licznik >= atStart + 20; }, 10'000));
    QVERIFY(!action("saveVideo")->isEnabled()); // still encoding 20 guests' 190 clinks
    QVERIFY(waitForVideo());
    QVERIFY(errors_.empty());
}

void WindowVideoTest::cancelLeavesNoFile_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Anuluj") << false;
    QTest::newRow("Escape") << true;
}

// Cancelled halfway: no video, no temporary file, nothing told.
void WindowVideoTest::cancelLeavesNoFile()
{
    QFETCH(bool, escape);
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(30);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    auto* dialog = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->value() > 0; }, exportDeadlineMs));
    if (escape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text() == "Anuluj")
                cancel = b;
        QVERIFY(cancel);
        cancel->click();
    }
    QVERIFY(waitForVideo());
    QCOMPARE(folder.files(), std::vector<std::string>{});
    QVERIFY(errors_.empty());
}

// The window destroyed: a video still being made is cancelled and waited
// for, its program is gone, and nothing of it stays.
void WindowVideoTest::destroyingTheWindowCancelsTheVideo()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(30);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    auto* dialog = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->value() > 0; }, exportDeadlineMs));
    QCOMPARE(childProcessCount(), 1);
    form_.reset();
    QCOMPARE(childProcessCount(), 0);
    QCOMPARE(folder.files(), std::vector<std::string>{});
}

// An export stopped by someone else (Ctrl-C in the window's terminal
// reaches it too) completes the video up to there: the notice says how far,
// and the video is there.
void WindowVideoTest::stoppedExportKeepsTheVideo()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(30);
    const QString path = folderText(folder, "film.mkv");
    saveAnswers_ = {path};
    action("saveVideo")->trigger();
    auto* dialog = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(dialog);
    // Past the second of the seated guests (30 of the 555 frames).
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->value() > 100; }, exportDeadlineMs));
    const std::vector<pid_t> exports = childProcesses();
    QCOMPARE(exports.size(), std::size_t(1));
    ::kill(exports[0], SIGINT);
    QVERIFY(waitForVideo());
    QVERIFY2(errors_.empty(), errors_.empty() ? "" : qPrintable(errors_[0].text));
    auto* notice = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(notice);
    const QString told = notice->labelText();
    QVERIFY2(told.startsWith(QStringLiteral("Film %1 zapisano do stuknięcia ").arg(path)) &&
                 told.endsWith(QStringLiteral(" z 435.")),
             qPrintable(told));
    const int clinks = told.section(u' ', -3, -3).toInt();
    QVERIFY2(clinks < 435, qPrintable(told));
    const auto facts = probeVideo(path.toStdString());
    QVERIFY(facts);
    QCOMPARE(facts->frames, 30 + clinks); // one a clink, none of the final caption
}

// Closing while a video is made asks: waiting (the default, and Escape)
// keeps the window until the video is saved, then closes it; stopping
// closes it at once and leaves no file, as "Anuluj" does.
void WindowVideoTest::closingWhileSavingAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("wait") << QString::fromUtf8("Poczekaj na film") << true;
    QTest::newRow("stop") << QString::fromUtf8("Przerwij i zamknij") << false;
}

void WindowVideoTest::closingWhileSavingAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(8);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    answerNextBox(answer);
    form_->close();
    QCOMPARE(form_->isVisible(), saved);
    if (saved)
        QVERIFY(QTest::qWaitFor([this] { return !form_->isVisible(); }, exportDeadlineMs));
    QCOMPARE(childProcessCount(), 0);
    QCOMPARE(folder.files(), saved ? std::vector<std::string>{"film.mp4"} : std::vector<std::string>{});
}

void WindowVideoTest::failureIsToldWithThePathAndTheReason()
{
    const TemporaryFolder folder;
    start(3);
    const QString path = folderText(folder, "brak/film.mp4");
    saveAnswers_ = {path};
    action("saveVideo")->trigger();
    QVERIFY(waitForVideo());
    QCOMPARE(errors_.size(), std::size_t(1));
    QVERIFY2(errors_[0].text.startsWith(QString::fromUtf8("Nie zapisano filmu %1: ").arg(path)),
             qPrintable(errors_[0].text));
    QCOMPARE(folder.files(), std::vector<std::string>{});
}

void WindowVideoTest::nameOfNoKnownKindIsRefused()
{
    const TemporaryFolder folder;
    start(3);
    const QString path = folderText(folder, "film.avi");
    saveAnswers_ = {path};
    action("saveVideo")->trigger();
    QCOMPARE(errors_.size(), std::size_t(1));
    QCOMPARE(errors_[0].text,
             QString::fromUtf8("Nie zapisano filmu %1: film może być plikiem .mp4, .webm, .mkv lub .gif.").arg(path));
    QVERIFY(!progressDialog());
    QVERIFY(action("saveVideo")->isEnabled());
}

void WindowVideoTest::programThatCannotBeRunIsTold()
{
    const TemporaryFolder folder;
    form_->setExportProgram(folderText(folder, "missing"));
    start(3);
    const QString path = folderText(folder, "film.mp4");
    saveAnswers_ = {path};
    action("saveVideo")->trigger();
    QVERIFY(waitForVideo());
    QCOMPARE(errors_.size(), std::size_t(1));
    QVERIFY2(errors_[0].text.startsWith(QString::fromUtf8("Nie zapisano filmu %1: nie uruchomiono programu eksportu %2: ")
                                            .arg(path, folderText(folder, "missing"))),
             qPrintable(errors_[0].text));
}

void WindowVideoTest::timeLeftIsEstimatedFromThePaceSoFar_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("shown");
    const QString estimating = QString::fromUtf8("Szacowanie pozostałego czasu…");
    QTest::newRow("not open yet") << qint64(0) << qint64(0) << 3.0 << estimating;
    QTest::newRow("no frame yet") << qint64(0) << qint64(500) << 3.0 << estimating;
    QTest::newRow("too soon") << qint64(10) << qint64(500) << 0.5 << estimating;
    QTest::newRow("seconds") << qint64(100) << qint64(200) << 4.2 << QString::fromUtf8("Zostało około 5 s");
    QTest::newRow("minutes") << qint64(10) << qint64(100) << 9.0 << QString::fromUtf8("Zostało około 1 min 21 s");
    QTest::newRow("hours") << qint64(1) << qint64(1000) << 8.0 << QString::fromUtf8("Zostało około 2 godz. 13 min");
    QTest::newRow("done") << qint64(200) << qint64(200) << 4.0 << QString::fromUtf8("Zostało około 0 s");
}

void WindowVideoTest::timeLeftIsEstimatedFromThePaceSoFar()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(double, elapsed);
    QFETCH(QString, shown);
    QCOMPARE(timeLeftText(done, total, elapsed), shown);
}
