#pragma once

#include "PictureTrail.h"
#include "RepaintArea.h"
#include "Snapshot.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace stukniecia {

// Shows the latest snapshot of the off-screen picture, fitted to the widget
// (see fitPicture) without smoothing, the window colour around it.
//
// Pictures may come a thousand times a second, far more often than the screen
// can show them, so repaints are held to one per display frame: a picture that
// arrives within a frame of the last repaint is painted when that frame is
// over, and only the latest one is kept.
//
// A new picture usually differs from the one before in a line and a caption,
// and its hand-over says which rows changed. Only those areas are repainted,
// gathered over every picture that came since the last repaint. When a
// picture does not follow the one before it in its bitmap's chain of
// hand-overs, or nothing is known of its changes, the whole view is.
class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    void setPicture(Snapshot picture);
    const Snapshot& picture() const { return picture_; }

    // Where the picture is drawn inside the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void noteChanges(const Snapshot& next);
    QRect viewArea(const RowSpan& span, const QRect& target) const;
    void scheduleRepaint();
    void repaintNow();
    int frameIntervalMs() const;

    Snapshot picture_;
    PictureTrail trail_; // the picture on the screen, or on its way there
    // What the pictures since the last repaint changed, in view coordinates.
    RepaintArea changed_;
    bool wholeChanged_ = true;
    QElapsedTimer sinceRepaint_;
    QTimer pendingRepaint_;
};

} // namespace stukniecia
