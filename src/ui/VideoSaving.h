#pragma once

#include "ExportJob.h"
#include "ExportOptions.h"
#include "RunRecipe.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

class QWidget;

namespace stukniecia {

class VideoProgressDialog;

// A video of a run made beside the window, by the command line's own export:
// the export module is loaded and its job run on a thread of their own, so
// that neither the loading nor the encoding holds up the window; a dialog
// shows the progress and can cancel it. One video at a time.
class VideoSaving : public QObject {
    Q_OBJECT

public:
    explicit VideoSaving(QWidget* window);
    // A video still being made is cancelled, and nothing of it stays on disk.
    ~VideoSaving() override;

    // The module the job comes from; where the program's is when empty.
    void setModuleFile(std::string file);

    bool busy() const { return worker_.joinable(); }

    // Starts the video of `run` into `path` (the export's settings otherwise).
    void start(const RunRecipe& run, const QString& path);

    // The last video's outcome, once `finished` came.
    const ExportJobResult& result() const { return result_; }

signals:
    void finished();

private:
    ExportJobResult runJob(const ExportOptions& options, const std::string& moduleFile);
    void cancel();
    ExportProgress progress() const;
    void showProgress();
    void workerDone(ExportJobResult result);

    QWidget* window_;
    std::string moduleFile_;
    QPointer<VideoProgressDialog> dialog_;
    QTimer poll_;
    QElapsedTimer elapsed_;
    std::thread worker_;
    ExportJobResult result_;

    // Shared with the worker.
    mutable std::mutex mutex_;
    std::unique_ptr<ExportJob> job_;
    bool cancelled_ = false;
};

} // namespace stukniecia
