/*
 * Compares the intervals elapsed since the restart with the ticks handed out, and returns one or
 * two per timeout.
 */
#include "controls/TickSchedule.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

void TickSchedule::restart(std::int64_t nowNs, std::int64_t intervalNs)
{
    startNs_ = nowNs;
    intervalNs_ = std::max<std::int64_t>(intervalNs, 1);
    delivered_ = 0;
}

int TickSchedule::ticksAt(std::int64_t nowNs)
{
    assert(nowNs >= startNs_);
    constexpr std::int64_t mostPerTimeout = 2;
    const std::int64_t due = (nowNs - startNs_) / intervalNs_;
    // With 5 delivered, 7 due gives 2 ticks; 9 due sets 8 as delivered and gives 1.
    if (due - delivered_ > mostPerTimeout)
        delivered_ = due - 1; // too far behind: what was missed is dropped
    const std::int64_t ticks = std::clamp<std::int64_t>(due - delivered_, 1, mostPerTimeout);
    delivered_ += ticks;
    return static_cast<int>(ticks);
}

} // namespace stukniecia
