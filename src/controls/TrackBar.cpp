#include "TrackBar.h"

namespace stukniecia {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(1, 1000);
    setValue(500);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(100);
    // Connected last: setting up the slider is not a change anybody hears of.
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::changed);
}

void TrackBar::setPosition(int position)
{
    const int before = sliderPosition();
    setValue(position);
    if (sliderPosition() != before)
        emit changed();
}

} // namespace stukniecia
