#include "WindowVideoTest.h"

#include "FormChild.h"
#include "ProgramRun.h"
#include "Random.h"
#include "ScriptedPickers.h"
#include "SpinEdit.h"
#include "TemporaryFolder.h"
#include "Timer.h"
#include "TrackBar.h"
#include "VideoProbe.h"
#include "VideoProgressDialog.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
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

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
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
    form_->setExportModuleFile(STUK_EXPORT_MODULE);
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
    auto* found = form_->findChild<QAction*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no menu entry %s", name);
    return found;
}

QWidget* WindowVideoTest::progressDialog() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<VideoProgressDialog*>(w) && w->isVisible())
            return w;
    return nullptr;
}

// The entry is enabled again once the video is done, cancelled or failed.
bool WindowVideoTest::waitForVideo(int timeoutMs)
{
    return QTest::qWaitFor([this] { return action("saveVideo")->isEnabled(); }, timeoutMs);
}

// The window's third run, stopped halfway, and the command line's export of
// its count and seed: the same frames, the whole run from the seated guests
// to the final caption.
void WindowVideoTest::videoIsTheExportOfTheRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("mp4") << "film.mp4";
    QTest::newRow("gif") << "film.gif";
}

void WindowVideoTest::videoIsTheExportOfTheRun()
{
    QFETCH(QString, name);
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    for (int guests : {3, 6, 4}) {
        start(guests);
        form_->Timer1Timer();
    }
    form_->Timer1Timer();
    const RunRecipe run = *form_->run();

    saveAnswers_ = {folderText(folder, "window-" + name.toStdString())};
    QVERIFY(action("saveVideo")->isEnabled());
    action("saveVideo")->trigger();
    QCOMPARE(saveCaptions_, std::vector<QString>{"Zapisz film"});
    QVERIFY(!action("saveVideo")->isEnabled()); // one at a time
    QVERIFY(progressDialog());
    QVERIFY(waitForVideo(120'000));
    QVERIFY(!progressDialog());
    QVERIFY2(errors_.empty(), errors_.empty() ? "" : qPrintable(errors_[0].text));

    const std::string exported = folder / ("export-" + name.toStdString());
    const ProgramResult result =
        runProgram({"--guests", std::to_string(run.guests), "--seed", std::to_string(run.seed), "--video", exported});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(folder.files(),
             (std::vector<std::string>{"export-" + name.toStdString(), "window-" + name.toStdString()}));
    const std::vector<std::size_t> fromWindow = frameDigests(folder / ("window-" + name.toStdString()));
    const std::vector<std::size_t> fromExport = frameDigests(exported);
    QVERIFY(fromWindow.size() > 30 + 6 + 90 - 1); // a second of guests, six clinks, three of the caption
    QVERIFY(fromWindow == fromExport);
}

// The window is not held up while the video is made: its run ticks on.
void WindowVideoTest::runGoesOnWhileTheVideoIsMade()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(990); // 10 ms
    start(30);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    const int atStart = form_->scene().licznik;
    QVERIFY(QTest::qWaitFor([this, atStart] { return form_->scene().licznik >= atStart + 20; }, 10'000));
    QVERIFY(!action("saveVideo")->isEnabled()); // still encoding 30 guests' 435 clinks
    QVERIFY(waitForVideo(120'000));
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
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->value() > 0; }, 60'000));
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
    QVERIFY(waitForVideo(10'000));
    QCOMPARE(folder.files(), std::vector<std::string>{});
    QVERIFY(errors_.empty());
}

// The program ends with its window: a video still being made is cancelled
// and waited for, its threads and the encoder's are gone, and nothing of it
// stays.
void WindowVideoTest::closingTheWindowCancelsTheVideo()
{
    const TemporaryFolder folder;
    child<TrackBar>(*form_, "TrackBar1")->setPosition(1000);
    start(30);
    const int threadsBefore = threadCount();
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    auto* dialog = qobject_cast<QProgressDialog*>(progressDialog());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->value() > 0; }, 60'000));
    QVERIFY(threadCount() > threadsBefore);
    form_.reset();
    QCOMPARE(threadCount(), threadsBefore);
    QCOMPARE(folder.files(), std::vector<std::string>{});
}

void WindowVideoTest::failureIsToldWithThePathAndTheReason()
{
    const TemporaryFolder folder;
    start(3);
    const QString path = folderText(folder, "brak/film.mp4");
    saveAnswers_ = {path};
    action("saveVideo")->trigger();
    QVERIFY(waitForVideo(60'000));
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

void WindowVideoTest::moduleThatCannotBeLoadedIsTold()
{
    const TemporaryFolder folder;
    form_->setExportModuleFile(folder / "missing.so");
    start(3);
    saveAnswers_ = {folderText(folder, "film.mp4")};
    action("saveVideo")->trigger();
    QVERIFY(waitForVideo(10'000));
    QCOMPARE(errors_.size(), std::size_t(1));
    QVERIFY2(errors_[0].text.startsWith(
                 QString::fromUtf8("Nie wczytano modułu eksportu %1: ").arg(folderText(folder, "missing.so"))),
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
