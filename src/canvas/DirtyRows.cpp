/*
 * Merges the writes to a row into one span and lists the rows touched, so that clearing and
 * walking cost the rows written, not the height. reset must size spans_ before add, which indexes
 * by row unchecked.
 */
#include "DirtyRows.h"

#include <algorithm>

namespace stukniecia {

void DirtyRows::reset(int height)
{
    spans_.assign(static_cast<std::size_t>(std::max(height, 0)), Span{});
    rows_.clear();
}

void DirtyRows::add(int y, int begin, int end)
{
    Span& s = spans_[static_cast<std::size_t>(y)];
    // A row enters rows_ once as long as callers pass begin < end.
    if (s.begin >= s.end) {
        s = {begin, end};
        rows_.push_back(y);
    } else {
        s.begin = std::min(s.begin, begin);
        s.end = std::max(s.end, end);
    }
}

void DirtyRows::clear()
{
    for (int y : rows_)
        spans_[static_cast<std::size_t>(y)] = Span{};
    rows_.clear();
}

std::vector<RowSpan> DirtyRows::spans() const
{
    std::vector<RowSpan> out;
    out.reserve(rows_.size());
    forEach([&out](const RowSpan& span) { out.push_back(span); });
    return out;
}

} // namespace stukniecia
