#pragma once

#include <QSlider>

namespace stukniecia {

// The speed slider. `changed` is its one change notification:
//  - for every user action (drag, arrow, page and Home/End keys, clicks on
//    the channel, the wheel), also when the position stays the same; it comes
//    from QSlider::actionTriggered, when sliderPosition() already holds the
//    new position but value() does not yet;
//  - when a different value is set without an action: by code through
//    setPosition(), by a screen reader or another assistive tool through
//    the slider's accessible value.
// valueChanged is not used, so no change is reported twice.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return sliderPosition(); }
    void setPosition(int position);

signals:
    void changed();

protected:
    void sliderChange(SliderChange change) override;

private:
    void actionTriggered();

    // The position the last notification told of: an action's new value,
    // set right after it, is not told again.
    int told_ = 0;
};

} // namespace stukniecia
