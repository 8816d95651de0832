/*
 * Works out which steps of a line fall inside the raster, before any pixel is visited. The
 * constructor splits the line into a major and a minor axis, and clipSteps narrows the step range
 * first by the major coordinate, then by the minor offsets. bounds() and the header's run visitors
 * read the resulting range.
 */
#include "canvas/LineRuns.h"

#include "canvas/WideMath.h"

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
    // clipSteps may leave any range behind on failure; this makes empty() true.
    if (!clipSteps())
        last_ = first_ - 1;
}

// Solves 0 <= origin + step·i <= limit - 1 for i and intersects that with lo .. hi. With origin 5,
// step -1 and limit 4, i runs from 2 to 5.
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
    // The offset stays 0 for a straight line, and the divisions below need a above zero.
    if (a_ == 0)
        return true;
    // offset(i) >= offLo  <=>  i >= n·(2·offLo - 1) / (2·a)
    // offset(i) <= offHi  <=>  i <  n·(2·offHi + 1) / (2·a)
    const Wide n = n_;
    const Wide a = a_;
    // For n = 4 and a = 2 the offsets are 0, 1, 1, 2. Keeping only offset 1 gives first =
    // ceil(4·1/4) = 1 and last = ceil(4·3/4) - 1 = 2.
    first_ = std::max<std::int64_t>(first_, static_cast<std::int64_t>(ceilDiv(n * (2 * Wide{offLo} - 1), 2 * a)));
    last_ = std::min<std::int64_t>(last_, static_cast<std::int64_t>(ceilDiv(n * (2 * Wide{offHi} + 1), 2 * a) - 1));
    return first_ <= last_;
}

std::int64_t LineRuns::offsetAt(std::int64_t i) const
{
    // Needs n_ above zero, which a non-empty range ensures.
    return static_cast<std::int64_t>((2 * Wide{i} * a_ + n_) / (2 * Wide{n_}));
}

// The first and the last pixel are the box's corners: both coordinates move
// one way along the line.
Rect LineRuns::bounds() const
{
    if (empty())
        return {};
    const std::int64_t majorA = major_.origin + major_.step * first_;
    const std::int64_t majorB = major_.origin + major_.step * last_;
    const std::int64_t minorA = minor_.origin + minor_.step * offsetAt(first_);
    const std::int64_t minorB = minor_.origin + minor_.step * offsetAt(last_);
    const auto lo = [](std::int64_t p, std::int64_t q) { return static_cast<int>(std::min(p, q)); };
    const auto hi = [](std::int64_t p, std::int64_t q) { return static_cast<int>(std::max(p, q) + 1); };
    if (xMajor_)
        return {lo(majorA, majorB), lo(minorA, minorB), hi(majorA, majorB), hi(minorA, minorB)};
    return {lo(minorA, minorB), lo(majorA, majorB), hi(minorA, minorB), hi(majorA, majorB)};
}

} // namespace stukniecia
