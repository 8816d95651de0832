#include "Timer.h"

#include <stdexcept>

namespace stukniecia {

Timer::Timer(QObject* parent) : QObject(parent)
{
    // The coarse default may drift by 5%; at 1 ms the pace would be visibly off.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restartCountdown();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restartCountdown();
}

void Timer::restartCountdown()
{
    timer_.stop();
    if (!enabled_ || interval_ <= 0)
        return;
    timer_.start(interval_);
    // QTimer has no error result; a timer that could not be registered simply
    // stays inactive.
    if (!timer_.isActive())
        throw std::runtime_error("Not enough timers available");
}

} // namespace stukniecia
