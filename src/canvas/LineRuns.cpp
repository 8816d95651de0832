#include "LineRuns.h"

#include "WideMath.h"

#include <algorithm>
#include <cstdlib>

namespace stukniecia {

LineRuns::LineRuns(Point from, Point to, int width, int height)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const Axis x{from.x, dx < 0 ? -1 : 1, width};
    const Axis y{from.y, dy < 0 ? -1 : 1, height};
    xMajor_ = std::llabs(dx) >= std::llabs(dy);
    n_ = xMajor_ ? std::llabs(dx) : std::llabs(dy);
    a_ = xMajor_ ? std::llabs(dy) : std::llabs(dx);
    major_ = xMajor_ ? x : y;
    minor_ = xMajor_ ? y : x;
    if (!clipSteps())
        last_ = first_ - 1;
}

bool LineRuns::insideRange(const Axis& axis, std::int64_t& lo, std::int64_t& hi)
{
    const std::int64_t toFirst = axis.step > 0 ? -axis.origin : axis.origin - (axis.limit - 1);
    const std::int64_t toLast = axis.step > 0 ? axis.limit - 1 - axis.origin : axis.origin;
    lo = std::max(lo, toFirst);
    hi = std::min(hi, toLast);
    return lo <= hi;
}

bool LineRuns::clipSteps()
{
    first_ = 0;
    last_ = n_ - 1;
    if (!insideRange(major_, first_, last_))
        return false;
    std::int64_t offLo = 0;
    std::int64_t offHi = a_;
    if (!insideRange(minor_, offLo, offHi))
        return false;
    if (a_ == 0)
        return true;
    // offset(i) >= offLo  <=>  i >= n·(2·offLo - 1) / (2·a)
    // offset(i) <= offHi  <=>  i <  n·(2·offHi + 1) / (2·a)
    const Wide n = n_;
    const Wide a = a_;
    first_ = std::max<std::int64_t>(first_, static_cast<std::int64_t>(ceilDiv(n * (2 * Wide{offLo} - 1), 2 * a)));
    last_ = std::min<std::int64_t>(last_, static_cast<std::int64_t>(ceilDiv(n * (2 * Wide{offHi} + 1), 2 * a) - 1));
    return first_ <= last_;
}

void LineRuns::forEach(const Visit& visit) const
{
    if (first_ > last_)
        return;
    if (xMajor_)
        visitXMajor(visit);
    else
        visitYMajor(visit);
}

// The offset is kept as a quotient and remainder of (2·i·a + n) / (2·n), so each
// step costs an addition and a comparison.
void LineRuns::visitXMajor(const Visit& visit) const
{
    const Wide numerator = 2 * Wide{first_} * a_ + n_;
    auto offset = static_cast<std::int64_t>(numerator / (2 * Wide{n_}));
    auto remainder = static_cast<std::int64_t>(numerator % (2 * Wide{n_}));
    std::int64_t runStart = first_;
    for (std::int64_t i = first_; i <= last_; ++i) {
        const std::int64_t next = remainder + 2 * a_;
        const bool rowEnds = i == last_ || next >= 2 * n_;
        if (rowEnds) {
            const auto y = static_cast<int>(minor_.origin + minor_.step * offset);
            const std::int64_t xa = major_.origin + major_.step * runStart;
            const std::int64_t xb = major_.origin + major_.step * i;
            visit(y, static_cast<int>(std::min(xa, xb)), static_cast<int>(std::max(xa, xb) + 1));
            runStart = i + 1;
        }
        remainder = next;
        if (remainder >= 2 * n_) {
            remainder -= 2 * n_;
            ++offset;
        }
    }
}

void LineRuns::visitYMajor(const Visit& visit) const
{
    const Wide numerator = 2 * Wide{first_} * a_ + n_;
    auto offset = static_cast<std::int64_t>(numerator / (2 * Wide{n_}));
    auto remainder = static_cast<std::int64_t>(numerator % (2 * Wide{n_}));
    for (std::int64_t i = first_; i <= last_; ++i) {
        const auto x = static_cast<int>(minor_.origin + minor_.step * offset);
        const auto y = static_cast<int>(major_.origin + major_.step * i);
        visit(y, x, x + 1);
        remainder += 2 * a_;
        if (remainder >= 2 * n_) {
            remainder -= 2 * n_;
            ++offset;
        }
    }
}

} // namespace stukniecia
