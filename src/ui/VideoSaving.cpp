#include "ui/VideoSaving.h"

#include "export/ExitStatus.h"
#include "export/ExportMessage.h"
#include "export/ExportProgram.h"
#include "export/ExportSignals.h"
#include "failure/Failure.h"
#include "ui/ExportCommand.h"
#include "ui/FileNameText.h"
#include "ui/VideoProgressDialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cassert>

#include <signal.h>
#include <unistd.h>

namespace stukniecia {

namespace {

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
    kept_.reset();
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
    ExportOptions options = exportOptionsFor(run);
    options.videoFile = fileNameBytes(path);
    options.progressFd = STDOUT_FILENO;
    process_.start(program, exportArgumentList(options));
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

// The program's lines (ExportMessage.h); one that is none of them is no
// word of the export's, and is passed by.
void VideoSaving::readProgress()
{
    while (process_.canReadLine()) {
        QByteArray line = process_.readLine();
        line.chop(line.endsWith('\n') ? 1 : 0);
        const std::optional<ExportMessage> message = readExportLine(line.toStdString());
        if (!message)
            continue;
        switch (message->kind) {
        case ExportMessage::Kind::progress:
            if (dialog_)
                dialog_->showProgress(message->done, message->total, static_cast<double>(elapsed_.elapsed()) / 1000);
            break;
        case ExportMessage::Kind::kept:
            kept_ = QString::fromStdString(message->sentence);
            break;
        case ExportMessage::Kind::failure:
            told_ = QString::fromStdString(message->sentence);
            break;
        }
    }
}

// The program's status says what is on disk, whatever was asked of it: a
// cancel that came once the video was complete leaves it saved, and a
// stop (Ctrl-C to the window's terminal reaches its export too) leaves
// what its "kept" line names.
void VideoSaving::processEnded(int exitCode, QProcess::ExitStatus status)
{
    readProgress();
    const bool exited = status == QProcess::NormalExit;
    if (exited && exitCode == exitSuccess)
        return end(Ending::saved);
    if (exited && kept_ && !kept_->isEmpty())
        return end(Ending::kept);
    if (cancelled_ || (exited && exitCode == exitCancelled))
        return end(Ending::cancelled);
    if (exited && !told_.isEmpty())
        return end(Ending::failed, told_);
    end(Ending::failed,
        tr("Nie zapisano filmu %1: program eksportu %2 zakończył się bez filmu (%3).")
            .arg(path_, process_.program(),
                 status == QProcess::CrashExit ? tr("przerwany") : tr("kod wyjścia %1").arg(exitCode)));
}

void VideoSaving::processFailed(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        end(Ending::failed, tr("Nie zapisano filmu %1: nie uruchomiono programu eksportu %2: %3.")
                                .arg(path_, process_.program(), process_.errorString()));
}

void VideoSaving::end(Ending ending, QString failure)
{
    failure_ = std::move(failure);
    const bool saved = ending == Ending::saved || ending == Ending::kept;
    // A video saved after "Anuluj" closed the dialog is told all the same.
    if (saved && !dialog_) {
        dialog_ = new VideoProgressDialog(window_, path_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        dialog_->show();
    }
    if (dialog_) {
        if (ending == Ending::saved)
            dialog_->showSaved();
        else if (ending == Ending::kept)
            dialog_->showSaved(*kept_);
        else
            dialog_->close();
    }
    emit finished();
    if (saved && closeWhenSaved_)
        window_->close();
}

} // namespace stukniecia
