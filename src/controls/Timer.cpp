#include "controls/Timer.h"

namespace stukniecia {

Timer::Timer(QObject* parent) : QObject(parent)
{
    // The coarse default may be 5 % off the interval, as Qt documents it; at
    // 1 ms the pace would be visibly off.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::deliverTicks);
    clock_.start();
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
    ++countdown_;
    if (!enabled_ || interval_ <= 0)
        return;
    schedule_.restart(clock_.nsecsElapsed(), std::int64_t{interval_} * 1000000);
    timer_.start(interval_);
    // QTimer has no error result: a timer Qt could not register keeps the
    // id 0, which isActive() still counts as running. Registered ids start
    // at 1.
    if (timer_.timerId() <= 0)
        throw NoTimerLeft();
}

void Timer::deliverTicks()
{
    const std::uint64_t countdown = countdown_;
    const int ticks = schedule_.ticksAt(clock_.nsecsElapsed());
    // A handler that changes the timer ends this countdown and its ticks.
    for (int i = 0; i < ticks && countdown == countdown_; ++i)
        emit tick();
}

} // namespace stukniecia
