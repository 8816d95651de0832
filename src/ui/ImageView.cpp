/*
 * Draws the held snapshot and limits how often that happens. A new picture replaces the held one
 * and asks for a repaint, which comes at once or when pendingRepaint_ fires; paintEvent then draws
 * whichever picture is held at that moment.
 */
#include "ImageView.h"

#include "PictureFit.h"

#include <QImage>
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
    picture_ = std::move(picture);
    scheduleRepaint();
}

QRect ImageView::pictureRect() const
{
    return fitPicture(QSize(picture_.width(), picture_.height()), size());
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = pictureRect();
    const QRegion around = QRegion(rect()).subtracted(target);
    for (const QRect& r : around)
        painter.fillRect(r, palette().window());
    // An empty target takes nothing from the region, so the loop has already filled the whole
    // widget.
    if (target.isEmpty())
        return;

    // Wraps the snapshot's pixels; picture_ keeps them alive while we paint.
    const QImage image(reinterpret_cast<const uchar*>(picture_.bits()), picture_.width(), picture_.height(),
                       picture_.width() * int(sizeof(Pixel)), QImage::Format_RGB32);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // nearest pixel, as the picture is
    if (target.size() == image.size())
        painter.drawImage(target.topLeft(), image);
    else
        painter.drawImage(target, image);
}

void ImageView::scheduleRepaint()
{
    // The waiting repaint will show the newest picture_, and restarting the timer here would push
    // it back with every picture.
    if (pendingRepaint_.isActive())
        return;
    const int frame = frameIntervalMs();
    // Before the first repaint the clock is invalid; a full frame is assumed, so the first picture
    // is not delayed.
    const qint64 elapsed = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : frame;
    if (elapsed >= frame)
        repaintNow();
    else
        pendingRepaint_.start(int(frame - elapsed));
}

void ImageView::repaintNow()
{
    sinceRepaint_.start();
    update();
}

int ImageView::frameIntervalMs() const
{
    constexpr qreal fallbackHz = 60;
    const QScreen* s = screen();
    const qreal hz = s && s->refreshRate() > 1 ? s->refreshRate() : fallbackHz;
    // Rounded down to whole milliseconds, 60 Hz gives 16; the lower bound keeps rates above 1000
    // Hz from giving 0.
    return std::max(1, int(std::floor(1000 / hz)));
}

} // namespace stukniecia
