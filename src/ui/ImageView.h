#pragma once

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
    void scheduleRepaint();
    void repaintNow();
    int frameIntervalMs() const;

    Snapshot picture_;
    QElapsedTimer sinceRepaint_;
    QTimer pendingRepaint_;
};

} // namespace stukniecia
