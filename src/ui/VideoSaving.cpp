#include "ui/VideoSaving.h"

#include "export/ExportProgram.h"
#include "failure/Failure.h"
#include "ui/VideoProgressDialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cassert>

#include <signal.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// The export's cancel signal (StopSignals.h).
constexpr int cancelSignal = SIGUSR1;

// Above the window's nice value, which stays at the default, so that the
// window keeps its pace while the encoder's threads take the rest.
constexpr int exportNice = 10;

// How long a cancelled export may take to go before it is killed, when the
// window is being destroyed.
constexpr int cancelWaitMs = 10'000;

} // namespace

VideoSaving::VideoSaving(QWidget* window) : QObject(window), window_(window)
{
    process_.setStandardErrorFile(QProcess::nullDevice()); // its sentences come on the progress pipe
    process_.setChildProcessModifier([] { [[maybe_unused]] const int ignored = ::nice(exportNice); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &VideoSaving::readProgress);
    connect(&process_, &QProcess::finished, this, &VideoSaving::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, &VideoSaving::processFailed);
}

VideoSaving::~VideoSaving()
{
    if (!busy())
        return;
    process_.disconnect(this);
    cancel();
    if (!process_.waitForFinished(cancelWaitMs))
        process_.kill(); // and waited for by QProcess
}

void VideoSaving::setProgram(QString program)
{
    program_ = std::move(program);
}

void VideoSaving::start(const RunRecipe& run, const QString& path)
{
    assert(!busy());
    const QString program = program_.isEmpty() ? QString::fromStdString(exportProgramPath()) : program_;
    path_ = path;
    told_.clear();
    failure_.clear();
    cancelled_ = false;
    closeWhenSaved_ = false;
    if (dialog_)
        dialog_->close();
    dialog_ = new VideoProgressDialog(window_, path);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // "Anuluj" and the dialog's close button cancel; Escape rejects.
    connect(dialog_, &QProgressDialog::canceled, this, &VideoSaving::cancel);
    connect(dialog_, &QDialog::rejected, this, &VideoSaving::cancel);
    dialog_->show();
    elapsed_.start();
    // The video's name as one argument with its "=": a name that begins
    // with a dash stays a name.
    process_.start(program, exportArguments(run) << QStringLiteral("--video=") + path
                                                  << QStringLiteral("--progress-fd") << QStringLiteral("1"));
}

bool VideoSaving::mayClose()
{
    if (!busy())
        return true;
    QMessageBox question(QMessageBox::Question, tr("Zapisz film"),
                         tr("Film %1 jest jeszcze zapisywany.").arg(QStringLiteral("„%1”").arg(path_)),
                         QMessageBox::NoButton, window_);
    question.setInformativeText(
        tr("Okno zamknie się, gdy film będzie gotowy. Przerwany film nie zostanie zapisany."));
    QPushButton* wait = question.addButton(tr("Poczekaj na film"), QMessageBox::RejectRole);
    QPushButton* stop = question.addButton(tr("Przerwij i zamknij"), QMessageBox::DestructiveRole);
    question.setDefaultButton(wait);
    question.setEscapeButton(wait);
    question.exec();
    if (question.clickedButton() != stop || !busy()) {
        closeWhenSaved_ = busy();
        return !busy();
    }
    cancel();
    process_.waitForFinished(-1);
    return true;
}

void VideoSaving::cancel()
{
    if (!busy() || cancelled_)
        return;
    cancelled_ = true;
    ::kill(static_cast<pid_t>(process_.processId()), cancelSignal);
}

// "progress DONE TOTAL" as the program goes, "failure SENTENCE" at the end
// of a video that failed.
void VideoSaving::readProgress()
{
    while (process_.canReadLine()) {
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("failure "))) {
            told_ = line.mid(8);
        } else if (line.startsWith(QStringLiteral("progress ")) && dialog_) {
            const QStringList numbers = line.split(u' ');
            if (numbers.size() == 3)
                dialog_->showProgress(numbers[1].toLongLong(), numbers[2].toLongLong(),
                                      static_cast<double>(elapsed_.elapsed()) / 1000);
        }
    }
}

void VideoSaving::processEnded(int exitCode, QProcess::ExitStatus status)
{
    readProgress();
    if (cancelled_)
        return end({});
    if (status == QProcess::NormalExit && exitCode == 0)
        return end({});
    if (!told_.isEmpty())
        return end(told_);
    end(tr("Nie zapisano filmu %1: program eksportu %2 zakończył się bez filmu (%3).")
            .arg(path_, process_.program(),
                 status == QProcess::CrashExit ? tr("przerwany") : tr("kod wyjścia %1").arg(exitCode)));
}

void VideoSaving::processFailed(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        end(tr("Nie zapisano filmu %1: nie uruchomiono programu eksportu %2: %3.")
                .arg(path_, process_.program(), process_.errorString()));
}

void VideoSaving::end(QString failure)
{
    const bool saved = failure.isEmpty() && !cancelled_;
    failure_ = std::move(failure);
    if (dialog_) {
        if (saved)
            dialog_->showSaved();
        else
            dialog_->close();
    }
    emit finished();
    if (saved && closeWhenSaved_)
        window_->close();
}

} // namespace stukniecia
