#include "ui/VideoProgressDialog.h"

#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace stukniecia {

namespace {

// The bar counts in thousandths: a long run's frames would not fit its int.
constexpr int barSteps = 1000;

// Below this, the pace is mostly the export program's start and its
// encoder's.
constexpr double firstEstimateSeconds = 1.0;

// Long enough to be read, short enough not to stay in the way.
constexpr int savedShownMs = 10'000;

// Between the dialog and the window's edges.
constexpr int cornerMargin = 16;

} // namespace

VideoProgressDialog::VideoProgressDialog(QWidget* parent, const QString& path)
    : QProgressDialog(parent), path_(QFileInfo(path).fileName())
{
    setWindowTitle(tr("Zapisz film"));
    setCancelButtonText(tr("Anuluj"));
    setRange(0, barSteps);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(360);
    showProgress(0, 0, 0);
}

void VideoProgressDialog::showProgress(std::int64_t done, std::int64_t total, double elapsedSeconds)
{
    setLabelText(tr("Zapisywanie filmu %1\n%2").arg(path_, timeLeftText(done, total, elapsedSeconds)));
    setValue(total > 0 ? static_cast<int>(done * barSteps / total) : 0);
}

void VideoProgressDialog::showSaved(const QString& sentence)
{
    setLabelText(sentence.isEmpty() ? tr("Zapisano film %1.").arg(QStringLiteral("„%1”").arg(path_)) : sentence);
    setValue(barSteps);
    setCancelButtonText(tr("Zamknij"));
    QTimer::singleShot(savedShownMs, this, &QWidget::close);
}

void VideoProgressDialog::showEvent(QShowEvent* event)
{
    QProgressDialog::showEvent(event);
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect frame = window->frameGeometry();
        move(frame.right() - frameGeometry().width() - cornerMargin,
             frame.bottom() - frameGeometry().height() - cornerMargin);
    }
}

QString timeLeftText(std::int64_t done, std::int64_t total, double elapsedSeconds)
{
    if (done <= 0 || total <= 0 || elapsedSeconds < firstEstimateSeconds)
        return VideoProgressDialog::tr("Szacowanie pozostałego czasu…");
    const double left = elapsedSeconds * static_cast<double>(total - done) / static_cast<double>(done);
    const auto seconds = static_cast<std::int64_t>(std::ceil(left));
    if (seconds < 60)
        return VideoProgressDialog::tr("Zostało około %1 s").arg(seconds);
    if (seconds < 3600)
        return VideoProgressDialog::tr("Zostało około %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return VideoProgressDialog::tr("Zostało około %1 godz. %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

} // namespace stukniecia
