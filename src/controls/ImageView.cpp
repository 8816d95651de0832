#include "ImageView.h"

#include "PictureFit.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace stukniecia {

namespace {

// The picture's pixels as an image, without a copy; the snapshot keeps them
// alive while it is painted.
QImage imageOf(const Snapshot& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                  picture.width() * int(sizeof(Pixel)), QImage::Format_RGB32);
}

// Device pixels to the logical ones covering them.
QRect coveringLogical(const QRect& device, qreal ratio)
{
    const int left = int(std::floor(device.x() / ratio));
    const int top = int(std::floor(device.y() / ratio));
    const int right = int(std::ceil((device.x() + device.width()) / ratio));
    const int bottom = int(std::ceil((device.y() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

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
    pictureSize_ = QSize(picture.width(), picture.height());
    picture_ = std::move(picture);
    scheduleRepaint();
}

void ImageView::releasePicture()
{
    picture_ = Snapshot();
}

void ImageView::setRepaintBands(int bandHeight, int joinGap)
{
    changed_ = RepaintArea(bandHeight, joinGap);
    wholeChanged_ = true;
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
    next.forEachChangedArea([this](const ChangedArea& area) { changed_.add(area); });
}

// The widget's device pixels, fitted as the picture's own.
QRect ImageView::deviceTarget() const
{
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return fitPicture(pictureSize_, device);
}

QRectF ImageView::logicalTarget() const
{
    const QRect t = deviceTarget();
    const qreal ratio = devicePixelRatioF();
    return QRectF(t.x() / ratio, t.y() / ratio, t.width() / ratio, t.height() / ratio);
}

QRect ImageView::pictureRect() const
{
    return logicalTarget().toAlignedRect();
}

// The view pixels that show some picture pixels. Scaled, a picture pixel
// covers a fractional number of device pixels, and the painter rounds where
// they begin and end its own way: a pixel more on each side covers that.
QRegion ImageView::viewRegion(const QRegion& inPicture) const
{
    const QRect target = deviceTarget();
    const qreal ratio = devicePixelRatioF();
    const bool oneToOne = target.size() == pictureSize_;
    if (oneToOne && ratio == 1)
        return inPicture.translated(target.topLeft());

    const std::int64_t pw = pictureSize_.width(), ph = pictureSize_.height();
    const std::int64_t tw = target.width(), th = target.height();
    const auto floorScaled = [](std::int64_t v, std::int64_t to, std::int64_t from) { return int(v * to / from); };
    const auto ceilScaled = [](std::int64_t v, std::int64_t to, std::int64_t from) {
        return int((v * to + from - 1) / from);
    };
    QRegion view;
    for (const QRect& r : inPicture) {
        QRect device = r.translated(target.topLeft());
        if (!oneToOne) {
            const int left = floorScaled(r.left(), tw, pw) - 1;
            const int right = ceilScaled(r.right() + 1, tw, pw) + 1;
            const int top = floorScaled(r.top(), th, ph) - 1;
            const int bottom = ceilScaled(r.bottom() + 1, th, ph) + 1;
            device = QRect(target.x() + left, target.y() + top, right - left, bottom - top).intersected(target);
        }
        view += coveringLogical(device, ratio);
    }
    return view;
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF target = logicalTarget();
    const bool shown = !target.isEmpty() && !picture_.isNull();
    // Whole logical pixels inside the picture; the picture, painted after
    // the window colour, covers the fractions at its edges.
    const QRect inside(QPoint(int(std::ceil(target.left())), int(std::ceil(target.top()))),
                       QPoint(int(std::floor(target.right())) - 1, int(std::floor(target.bottom())) - 1));
    for (const QRect& r : shown ? event->region().subtracted(inside) : event->region())
        painter.fillRect(r, palette().window());
    if (shown)
        paintPicture(painter, event->region());
}

void ImageView::paintPicture(QPainter& painter, const QRegion& region)
{
    const QRect device = deviceTarget();
    const qreal ratio = devicePixelRatioF();
    QImage image = imageOf(picture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // nearest pixel, as the picture is
    if (device.size() != image.size()) {
        painter.drawImage(logicalTarget(), image); // clipped to the area being repainted
        return;
    }
    if (ratio != 1) {
        image.setDevicePixelRatio(ratio);
        painter.drawImage(logicalTarget().topLeft(), image);
        return;
    }
    // Unscaled, piece by piece: a piece is copied row by row, where the whole
    // picture under the area's shape would send every row of the picture
    // through Qt's general (and threaded) path.
    for (const QRect& r : region.intersected(device))
        painter.drawImage(r.topLeft(), image, r.translated(-device.topLeft()));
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
        update(viewRegion(changed_.region()));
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
