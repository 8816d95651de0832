#include "VideoSaving.h"

#include "ExportModuleLoader.h"
#include "VideoProgressDialog.h"

#include <QWidget>

#include <cassert>

namespace stukniecia {

namespace {

// Often enough for the bar to move smoothly, seldom enough to cost the
// window nothing it would notice.
constexpr int pollMs = 100;

} // namespace

VideoSaving::VideoSaving(QWidget* window) : QObject(window), window_(window)
{
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, &VideoSaving::showProgress);
}

VideoSaving::~VideoSaving()
{
    if (!busy())
        return;
    cancel();
    worker_.join();
}

void VideoSaving::setModuleFile(std::string file)
{
    moduleFile_ = std::move(file);
}

void VideoSaving::start(const RunRecipe& run, const QString& path)
{
    assert(!busy());
    ExportOptions options;
    options.guests = run.guests;
    options.seed = run.seed;
    options.videoFile = path.toStdString();
    {
        const std::lock_guard lock(mutex_);
        job_.reset();
        cancelled_ = false;
    }
    dialog_ = new VideoProgressDialog(window_, path);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // "Anuluj" and the window's close button cancel; Escape rejects.
    connect(dialog_, &QProgressDialog::canceled, this, &VideoSaving::cancel);
    connect(dialog_, &QDialog::rejected, this, &VideoSaving::cancel);
    dialog_->show();
    elapsed_.start();
    poll_.start();
    worker_ = std::thread([this, options, file = moduleFile_] {
        ExportJobResult result = runJob(options, file);
        QMetaObject::invokeMethod(this, [this, result] { workerDone(result); }, Qt::QueuedConnection);
    });
}

// On the worker: FFmpeg's libraries load here too, taking their time off the
// window's thread.
ExportJobResult VideoSaving::runJob(const ExportOptions& options, const std::string& moduleFile)
{
    const ExportModuleLoader module =
        moduleFile.empty() ? ExportModuleLoader::load() : ExportModuleLoader::load(moduleFile);
    if (!module.loaded())
        return {ExportJobResult::Outcome::failed, module.failure()};
    ExportJob* job = nullptr;
    {
        const std::lock_guard lock(mutex_);
        job_ = module.makeJob(options);
        job = job_.get();
        if (job && cancelled_)
            job->cancel();
    }
    if (!job)
        return {ExportJobResult::Outcome::failed,
                tr("Nie zapisano filmu %1: brak pamięci.").arg(QString::fromStdString(*options.videoFile)).toStdString()};
    return job->run();
}

void VideoSaving::cancel()
{
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (job_)
        job_->cancel();
}

ExportProgress VideoSaving::progress() const
{
    const std::lock_guard lock(mutex_);
    return job_ ? job_->progress() : ExportProgress{};
}

void VideoSaving::showProgress()
{
    if (!dialog_)
        return;
    const ExportProgress now = progress();
    dialog_->showProgress(now.done, now.total, static_cast<double>(elapsed_.elapsed()) / 1000);
}

void VideoSaving::workerDone(ExportJobResult result)
{
    worker_.join();
    poll_.stop();
    {
        const std::lock_guard lock(mutex_);
        job_.reset();
    }
    if (dialog_)
        dialog_->close();
    result_ = std::move(result);
    emit finished();
}

} // namespace stukniecia
