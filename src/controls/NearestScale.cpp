/*
 * Scales by tables built once in the constructor: the picture column and row each view pixel
 * takes, with the columns also gathered into runs. Painting a piece only looks these up, while the
 * question of which view pixels show a piece is answered by inverting the same rounding. Both
 * directions must agree to the pixel, or a partial repaint would leave old pixels standing.
 */
#include "controls/NearestScale.h"

#include "canvas/WideMath.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

namespace {

std::vector<int> sampled(int viewSide, int pictureSide)
{
    // Ten picture columns in four view columns give 1, 3, 6, 8. The products are taken in 64 bits,
    // and the last entry stays below pictureSide.
    std::vector<int> map(std::size_t(std::max(viewSide, 0)));
    for (std::size_t x = 0; x < map.size(); ++x)
        map[x] = int((2 * std::int64_t(x) + 1) * pictureSide / (2 * std::int64_t(viewSide)));
    return map;
}

} // namespace

NearestScale::NearestScale(QSize picture, QRect target)
    : PictureScale(picture, target), columns_(sampled(target.width(), picture.width())),
      rows_(sampled(target.height(), picture.height()))
{
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        // Four columns shown in three pick 0, 2, 3, which makes the runs {0, 0, 1} and {1, 2, 2}.
        // A repeated column, as when shown larger, starts a new run.
        if (!runs_.empty() && runs_.back().picture + runs_.back().length == columns_[x])
            ++runs_.back().length;
        else
            runs_.push_back({int(x), columns_[x], 1});
    }
}

// The first view column (row) whose centre lies at or past picture column p:
// (2x + 1)·ps >= 2·p·vs.
int NearestScale::firstShowing(std::int64_t pictureSide, std::int64_t viewSide, std::int64_t p) const
{
    // With four columns in three, p = 1 and p = 2 both give 1, so column 1 is shown nowhere and
    // its view rectangle is empty.
    const auto first = static_cast<std::int64_t>(ceilDiv(2 * p * viewSide - pictureSide, 2 * pictureSide));
    return int(std::clamp<std::int64_t>(first, 0, viewSide));
}

QRect NearestScale::viewOf(const QRect& pictureRect) const
{
    const QSize p = picture();
    const QRect t = target();
    const int left = firstShowing(p.width(), t.width(), pictureRect.left());
    const int right = firstShowing(p.width(), t.width(), std::int64_t(pictureRect.right()) + 1);
    const int top = firstShowing(p.height(), t.height(), pictureRect.top());
    const int bottom = firstShowing(p.height(), t.height(), std::int64_t(pictureRect.bottom()) + 1);
    return QRect(t.x() + left, t.y() + top, right - left, bottom - top);
}

void NearestScale::scale(const Snapshot& picture, const QRect& area, Pixel* out, int stride) const
{
    assert(target().contains(area) && "the area lies inside the target");
    assert(picture.width() == this->picture().width() && picture.height() == this->picture().height());
    const int x0 = area.x() - target().x();
    const int x1 = x0 + area.width();
    // Shown larger, runs are single columns: pixel by pixel then.
    const bool byRuns = runs_.size() * 4 <= columns_.size();
    // The last run starting at or before x0, which is the one holding it.
    const auto firstRun = std::upper_bound(runs_.begin(), runs_.end(), x0,
                                           [](int x, const Run& run) { return x < run.view; }) - 1;
    for (int y = 0; y < area.height(); ++y) {
        const Pixel* from = picture.row(rows_[std::size_t(area.y() - target().y() + y)]);
        // Moved back by x0 so that target columns index it directly.
        Pixel* to = out + std::size_t(y) * std::size_t(stride) - x0;
        if (!byRuns) {
            for (int x = x0; x < x1; ++x)
                to[x] = from[columns_[std::size_t(x)]];
            continue;
        }
        for (auto run = firstRun; run != runs_.end() && run->view < x1; ++run) {
            // The first and last runs may stick out of the area, so each is clipped.
            const int begin = std::max(run->view, x0);
            const int end = std::min(run->view + run->length, x1);
            std::copy_n(from + run->picture + (begin - run->view), end - begin, to + begin);
        }
    }
}

} // namespace stukniecia
