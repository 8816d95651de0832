/*
 * Merges user actions and value changes into one signal, using the last reported position to tell
 * them apart.
 */
#include "controls/TrackBar.h"

namespace stukniecia {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(1, 1000);
    setValue(500);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(100);
    told_ = value();
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::actionTriggered);
}

void TrackBar::setPosition(int position)
{
    setValue(position);
}

void TrackBar::actionTriggered()
{
    // Recorded before the slider takes the new value, so the sliderChange() that follows finds
    // them equal and stays silent.
    told_ = sliderPosition();
    emit changed();
}

void TrackBar::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    if (change == SliderValueChange && value() != told_) {
        told_ = value();
        emit changed();
    }
}

} // namespace stukniecia
