#pragma once

#include "controls/TickSchedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <stdexcept>

namespace stukniecia {

// No system timer could be had. The described platform's own error: its
// text stays the platform's, as the window shows it.
struct NoTimerLeft : std::runtime_error {
    NoTimerLeft() : std::runtime_error("Not enough timers available") {}
};

// The window's tick source. Unlike a bare QTimer, assigning the current value
// of a property changes nothing, and an interval of 0 means "no ticks" while
// the timer stays enabled (a 0 ms QTimer would fire continuously). Over a
// long run the ticks keep to the interval asked for (see TickSchedule).
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    // A different value stops the countdown and, when the timer is enabled
    // with an interval above 0, starts a new one: the next tick comes one full
    // interval later. Throws NoTimerLeft when no system timer is left.
    void setEnabled(bool enabled);
    void setInterval(int milliseconds);

signals:
    void tick();

private:
    void restartCountdown();
    void deliverTicks();

    QTimer timer_;
    QElapsedTimer clock_;
    TickSchedule schedule_;
    std::uint64_t countdown_ = 0; // which countdown the ticks being delivered belong to
    bool enabled_ = false;
    int interval_ = 1000;
};

} // namespace stukniecia
