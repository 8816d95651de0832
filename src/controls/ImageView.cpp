#include "controls/ImageView.h"

#include "controls/PictureFit.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace stukniecia {

namespace {

// The image the painter paints on when its pixels can be written as they
// are: 32-bit opaque pixels like the picture's, at device pixels, moved only.
QImage* plainImageOf(QPainter& painter)
{
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || painter.deviceTransform().type() > QTransform::TxTranslate)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool plain = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    return plain && !image->isNull() ? image : nullptr;
}

// Logical pixels to the device pixels they cover, in part or whole.
QRect coveringDevice(const QRect& logical, qreal ratio)
{
    const int left = int(std::floor(logical.x() * ratio));
    const int top = int(std::floor(logical.y() * ratio));
    const int right = int(std::ceil((logical.x() + logical.width()) * ratio));
    const int bottom = int(std::ceil((logical.y() + logical.height()) * ratio));
    return QRect(left, top, right - left, bottom - top);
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

void ImageView::setSmooth(bool smooth)
{
    if (smooth == smooth_)
        return;
    smooth_ = smooth;
    update();
}

void ImageView::setAtMostOneToOne(bool atMost)
{
    if (atMost == atMostOneToOne_)
        return;
    atMostOneToOne_ = atMost;
    update();
}

void ImageView::setNotice(const QString& notice)
{
    if (notice == notice_)
        return;
    const QRect before = noticeRect();
    notice_ = notice;
    update(before.united(noticeRect()));
}

// A band along the bottom, centred, in the window's colours: one line
// where it fits, else broken between words to the view's width (a large
// scale makes the view a few hundred logical pixels wide).
QRect ImageView::noticeRect() const
{
    if (notice_.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const int margin = metrics.height() / 2;
    const int room = std::max(1, width() - 2 * margin);
    const QSize text = metrics.boundingRect(QRect(0, 0, room, height()), noticeFlags, notice_).size();
    const QSize box = (text + QSize(2 * margin, margin)).boundedTo(size());
    return QRect(QPoint((width() - box.width()) / 2, std::max(0, height() - box.height() - margin)), box);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ImageView::noteChanges(const Snapshot& next)
{
    const PictureTrail::Step step = trail_.follow(next);
    if (smoothed_)
        smoothed_->follow(next, step);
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
    if (atMostOneToOne_ && pictureSize_.width() <= device.width() && pictureSize_.height() <= device.height())
        return QRect(QPoint((device.width() - pictureSize_.width()) / 2, (device.height() - pictureSize_.height()) / 2),
                     pictureSize_);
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

const PictureScale& ImageView::scaleTo(const QRect& target) const
{
    const bool smaller = target.width() < pictureSize_.width() || target.height() < pictureSize_.height();
    if (smooth_ && smaller) {
        picked_.reset();
        if (!smoothed_ || smoothed_->picture() != pictureSize_ || smoothed_->target() != target)
            smoothed_ = std::make_unique<SmoothedPicture>(pictureSize_, target);
        return *smoothed_;
    }
    smoothed_.reset();
    if (!picked_ || picked_->picture() != pictureSize_ || picked_->target() != target)
        picked_ = std::make_unique<NearestScale>(pictureSize_, target);
    return *picked_;
}

// The view pixels that show some picture pixels: where the picture is
// scaled, exactly those its nearest-pixel scaling picks them for.
QRegion ImageView::viewRegion(const QRegion& inPicture) const
{
    const QRect target = deviceTarget();
    const qreal ratio = devicePixelRatioF();
    if (target.size() == pictureSize_ && ratio == 1)
        return inPicture.translated(target.topLeft());

    // The view rectangles of neighbouring bands can share a row (a smoothed
    // view pixel takes from both): QRegion appends a rectangle below all it
    // holds at once but merges one that overlaps at the cost of all it
    // holds, which made building this region a fifth of the smoothed view's
    // instructions. Every other band goes into a region of its own, and the
    // two are joined once.
    const PictureScale& scale = scaleTo(target);
    QRegion bands[2];
    int band = 0;
    int top = std::numeric_limits<int>::min();
    for (const QRect& r : inPicture) {
        if (r.top() != top) {
            top = r.top();
            band ^= 1;
        }
        bands[band] += coveringLogical(scale.viewOf(r), ratio);
    }
    return bands[0].united(bands[1]);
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
    paintNotice(painter);
}

// Over whatever is below it, a partial repaint too (the painter keeps to
// the repainted region).
void ImageView::paintNotice(QPainter& painter)
{
    const QRect box = noticeRect();
    if (box.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().toolTipBase());
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, noticeFlags, notice_);
}

// Each rectangle of the area, at whatever scale (1:1 too, where each row
// is one run), straight into the pixels being painted when they are a plain
// image at device pixels (the window's backing store), else into a scratch
// image then copied as it is (a grab, say); the same pixels either way, and
// one pass over them.
void ImageView::paintPicture(QPainter& painter, const QRegion& region)
{
    const QRect device = deviceTarget();
    const qreal ratio = devicePixelRatioF();
    const PictureScale& scale = scaleTo(device);
    if (smoothed_)
        smoothed_->catchUp(picture_);
    QImage* store = plainImageOf(painter);
    const QPoint offset = store ? painter.deviceTransform().map(QPoint(0, 0)) : QPoint();
    for (const QRect& r : region) {
        const QRect area = coveringDevice(r, ratio).intersected(device);
        if (area.isEmpty())
            continue;
        if (store && store->rect().contains(area.translated(offset))) {
            const QPoint at = area.topLeft() + offset;
            scale.scale(picture_, area, reinterpret_cast<Pixel*>(store->scanLine(at.y())) + at.x(),
                        int(store->bytesPerLine() / int(sizeof(Pixel))));
            continue;
        }
        if (scratch_.width() < area.width() || scratch_.height() < area.height())
            scratch_ = QImage(std::max(area.width(), scratch_.width()), std::max(area.height(), scratch_.height()),
                              QImage::Format_RGB32);
        scale.scale(picture_, area, reinterpret_cast<Pixel*>(scratch_.bits()),
                    int(scratch_.bytesPerLine() / int(sizeof(Pixel))));
        scratch_.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(area.x() / ratio, area.y() / ratio), scratch_,
                          QRectF(0, 0, area.width(), area.height()));
    }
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
    if (wholeChanged_) {
        update();
    } else if (!changed_.isEmpty()) {
        QRegion region = viewRegion(changed_.region());
        if (region.intersects(noticeRect()))
            region += noticeRect(); // drawn whole over the new picture
        update(region);
    }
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
