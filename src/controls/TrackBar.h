#pragma once

#include <QSlider>

namespace stukniecia {

// The speed slider. `changed` is its one change notification:
//  - for every user action (drag, arrow, page and Home/End keys, clicks on
//    the channel, the wheel), also when the position stays the same; it comes
//    from QSlider::actionTriggered, when sliderPosition() already holds the
//    new position but value() does not yet;
//  - when code assigns a different position through setPosition().
// valueChanged is not used, so no change is reported twice.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return sliderPosition(); }
    void setPosition(int position);

signals:
    void changed();
};

} // namespace stukniecia
