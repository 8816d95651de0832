#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Snapshot.h"
#include "controls/NearestScale.h"
#include "controls/PictureScale.h"
#include "controls/RepaintArea.h"
#include "controls/SmoothedPicture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace stukniecia {

// Shows the latest snapshot of the off-screen picture, fitted to the widget
// (see fitPicture) in device pixels, by default without smoothing (see
// NearestScale), smoothed when asked where it is shown smaller (see
// SmoothedPicture), the window colour around it. At 1:1 in device pixels every pixel is the
// picture's own; on a screen of two device pixels to a logical one the
// picture is fitted to the device pixels, not blown up from logical ones.
//
// Pictures may come a thousand times a second, far more often than the screen
// can show them, so repaints are held to one per display frame: a picture that
// arrives within a frame of the last repaint is painted when that frame is
// over, and only the latest one is kept.
//
// A new picture usually differs from the one before in a line and a caption,
// and its hand-over says where. Only those areas are repainted, gathered over
// every picture that came since the last repaint (see RepaintArea). When a
// picture does not follow the one before it in its bitmap's chain of
// hand-overs, or nothing is known of its changes, the whole view is.
class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    void setPicture(Snapshot picture);

    // Lets go of the picture while its bitmap draws the next one, so that
    // the bitmap draws in place instead of copying the whole picture first.
    // The next picture must come before anything can paint; a paint in
    // between shows the window colour.
    void releasePicture();

    const Snapshot& picture() const { return picture_; }

    // Shown smaller, each view pixel the average of the picture pixels it
    // covers rather than the one under its centre; at 1:1 and larger the
    // same either way.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }

    // Never shown larger than 1:1 in device pixels, only smaller where it
    // does not fit (full screen), rather than as large as fits.
    void setAtMostOneToOne(bool atMost);

    // A line of text drawn over the view, never into the picture: what the
    // user should know of the run that the picture does not show. Empty for
    // none.
    void setNotice(const QString& notice);
    // Where it is drawn; empty without one.
    QRect noticeRect() const;

    // Where the picture is drawn inside the widget.
    QRect pictureRect() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static constexpr int noticeFlags = Qt::AlignCenter | Qt::TextWordWrap;

    QRect deviceTarget() const;
    QRectF logicalTarget() const;
    void noteChanges(const Snapshot& next);
    QRegion viewRegion(const QRegion& inPicture) const;
    const PictureScale& scaleTo(const QRect& target) const;
    void paintNotice(QPainter& painter);
    void paintPicture(QPainter& painter, const QRegion& region);
    void scheduleRepaint();
    void repaintNow();
    int frameIntervalMs() const;

    Snapshot picture_;
    QSize pictureSize_; // kept while the picture is let go
    PictureTrail trail_; // the picture on the screen, or on its way there
    // What the pictures since the last repaint changed, in picture pixels.
    RepaintArea changed_;
    bool wholeChanged_ = true;
    QElapsedTimer sinceRepaint_;
    QTimer pendingRepaint_;
    QImage scratch_; // a scaled piece on its way to the screen
    bool smooth_ = false;
    bool atMostOneToOne_ = false;
    QString notice_;
    // The picture's scaling to the view, one of the two, made again only
    // when either side's size or the way of scaling changes: each display
    // frame asks it twice (what to repaint, then the paint), and the
    // smoothed one keeps what it averaged.
    mutable std::unique_ptr<NearestScale> picked_;
    mutable std::unique_ptr<SmoothedPicture> smoothed_;
};

} // namespace stukniecia
