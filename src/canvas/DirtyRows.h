#pragma once

#include "Snapshot.h"

#include <vector>

namespace stukniecia {

// Where a picture has been written since some moment: per row, one run of
// columns covering every write to that row. A row written at columns 3 and
// 90 counts as written from 3 to 90; copying a little too much is cheaper
// than keeping exact lists.
class DirtyRows {
public:
    // Forgets everything; rows 0 .. height-1 may be written from now on.
    void reset(int height);

    void add(int y, int begin, int end);
    void clear();

    bool empty() const { return rows_.empty(); }
    std::size_t rowCount() const { return rows_.size(); }

    // Calls f(RowSpan) for every row written, in the order first written.
    template <class F>
    void forEach(F f) const
    {
        for (int y : rows_)
            f(RowSpan{y, spans_[y].begin, spans_[y].end});
    }

    std::vector<RowSpan> spans() const;

private:
    struct Span {
        int begin = 0;
        int end = 0;
    };
    std::vector<Span> spans_; // per row; empty when begin >= end
    std::vector<int> rows_;   // rows whose span is not empty
};

} // namespace stukniecia
