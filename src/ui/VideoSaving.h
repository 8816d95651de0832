#pragma once

#include "export/RunRecipe.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <optional>

class QWidget;

namespace stukniecia {

class VideoProgressDialog;

// A video of a run made beside the window by the export's own program,
// with the very options "Kopiuj polecenie" copies: the window loads no
// FFmpeg and is not held up while it encodes. The program tells its
// progress on a pipe of its own (--progress-fd, ExportMessage.h) and is
// cancelled with its cancel signal (ExportSignals.h), which leaves no video
// and no temporary file. A dialog in
// the window's corner shows the progress, can cancel it, and says when the
// video is saved. One video at a time.
class VideoSaving : public QObject {
    Q_OBJECT

public:
    explicit VideoSaving(QWidget* window);
    // A video still being made is cancelled and waited for: nothing of it
    // stays on disk.
    ~VideoSaving() override;

    // The export's program; where the program's own is when empty.
    void setProgram(QString program);

    bool busy() const { return process_.state() != QProcess::NotRunning; }

    // Starts the video of `run` into `path`. Throws Failure when the
    // export's program is not to be found.
    void start(const RunRecipe& run, const QString& path);

    // Whether the window may close now. While a video is made, asks: wait
    // for it (the default: the window closes once it is saved) or stop it
    // (cancelled, as "Anuluj" does, and waited for).
    bool mayClose();

    // When `finished` came: the sentence of a video that failed; empty when
    // it was saved (whole or up to where it was stopped) or cancelled.
    const QString& failure() const { return failure_; }

signals:
    void finished();

private:
    enum class Ending { saved, kept, cancelled, failed };

    void cancel();
    void readProgress();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void processFailed(QProcess::ProcessError error);
    void end(Ending ending, QString failure = {});

    QWidget* window_;
    QString program_;
    QString path_;
    QProcess process_;
    QPointer<VideoProgressDialog> dialog_;
    QElapsedTimer elapsed_;
    QString told_;      // the program's "failure" line
    std::optional<QString> kept_; // its "kept" line: what a stopped export kept
    bool cancelled_ = false;
    bool closeWhenSaved_ = false;
    QString failure_;
};

} // namespace stukniecia
