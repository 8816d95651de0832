#include "ImageView.h"

#include "PictureFit.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace stukniecia {

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here, so Qt need not paint the parent below first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    pendingRepaint_.setSingleShot(true);
    pendingRepaint_.setTimerType(Qt::PreciseTimer);
    connect(&pendingRepaint_, &QTimer::timeout, this, &ImageView::repaintNow);
}

void ImageView::setPicture(Snapshot picture)
{
    noteChanges(picture);
    picture_ = std::move(picture);
    scheduleRepaint();
}

void ImageView::noteChanges(const Snapshot& next)
{
    const PictureTrail::Step step = trail_.follow(next);
    if (wholeChanged_ || step == PictureTrail::Step::same)
        return;
    if (step == PictureTrail::Step::whole) {
        wholeChanged_ = true;
        changed_.clear();
        return;
    }
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    next.forEachChangedSpan([&](const RowSpan& span) { changed_.add(viewArea(span, target)); });
}

// The view pixels that show a span of the picture. Scaled, a picture pixel
// covers a fractional number of view pixels, and the painter rounds where
// they begin and end its own way: a pixel more on each side covers that.
QRect ImageView::viewArea(const RowSpan& span, const QRect& target) const
{
    if (target.size() == QSize(picture_.width(), picture_.height()))
        return QRect(target.x() + span.begin, target.y() + span.y, span.end - span.begin, 1);

    const std::int64_t pw = picture_.width(), ph = picture_.height();
    const std::int64_t tw = target.width(), th = target.height();
    const auto floorScaled = [](std::int64_t v, std::int64_t to, std::int64_t from) { return int(v * to / from); };
    const auto ceilScaled = [](std::int64_t v, std::int64_t to, std::int64_t from) {
        return int((v * to + from - 1) / from);
    };
    const int left = floorScaled(span.begin, tw, pw) - 1;
    const int right = ceilScaled(span.end, tw, pw) + 1;
    const int top = floorScaled(span.y, th, ph) - 1;
    const int bottom = ceilScaled(span.y + 1, th, ph) + 1;
    return QRect(target.x() + left, target.y() + top, right - left, bottom - top).intersected(target);
}

QRect ImageView::pictureRect() const
{
    return fitPicture(QSize(picture_.width(), picture_.height()), size());
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect target = pictureRect();
    const QRegion around = event->region().subtracted(target);
    for (const QRect& r : around)
        painter.fillRect(r, palette().window());
    if (target.isEmpty())
        return;

    // Wraps the snapshot's pixels; picture_ keeps them alive while we paint.
    const QImage image(reinterpret_cast<const uchar*>(picture_.bits()), picture_.width(), picture_.height(),
                       picture_.width() * int(sizeof(Pixel)), QImage::Format_RGB32);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // nearest pixel, as the picture is
    if (target.size() != image.size()) {
        painter.drawImage(target, image); // clipped to the area being repainted
        return;
    }
    // Unscaled, piece by piece: a piece is copied row by row, where the whole
    // picture under the area's shape would send every row of the picture
    // through Qt's general (and threaded) path.
    for (const QRect& r : event->region().intersected(target))
        painter.drawImage(r.topLeft(), image, r.translated(-target.topLeft()));
}

void ImageView::scheduleRepaint()
{
    if (pendingRepaint_.isActive())
        return;
    const int frame = frameIntervalMs();
    const qint64 elapsed = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : frame;
    if (elapsed >= frame)
        repaintNow();
    else
        pendingRepaint_.start(int(frame - elapsed));
}

void ImageView::repaintNow()
{
    sinceRepaint_.start();
    if (wholeChanged_)
        update();
    else if (!changed_.isEmpty())
        update(changed_.region());
    wholeChanged_ = false;
    changed_.clear();
}

int ImageView::frameIntervalMs() const
{
    constexpr qreal fallbackHz = 60;
    const QScreen* s = screen();
    const qreal hz = s && s->refreshRate() > 1 ? s->refreshRate() : fallbackHz;
    return std::max(1, int(std::floor(1000 / hz)));
}

} // namespace stukniecia
