/*
 * Checks how PictureTrail sorts the snapshots it is given: the same picture again, one whose
 * changes suffice, or one to be redone whole. The answer depends on the snapshot the trail
 * followed last, so the order of the calls to follow() matters. The tests make successors by
 * changing a pixel between two snapshots of one bitmap.
 */
#include "canvas/Bitmap.h"
#include "canvas/PictureTrail.h"

#include "tests/support/SpanWrite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stukniecia {
namespace {

using Step = PictureTrail::Step;

constexpr Pixel white = 0xFFFFFFFF;
constexpr Pixel black = 0xFF000000;

void put(Bitmap& bitmap, int x, int y)
{
    *testing::writableSpan(bitmap, y, x, x + 1) = black;
}

TEST(PictureTrail, FollowsEachHandOverOfABitmap)
{
    Bitmap bitmap;
    bitmap.setSize(5, 4, white);
    PictureTrail trail;
    const Snapshot first = bitmap.snapshot();
    EXPECT_EQ(trail.follow(first), Step::whole);
    EXPECT_EQ(trail.follow(first), Step::same);

    put(bitmap, 3, 2);
    const Snapshot second = bitmap.snapshot();
    EXPECT_EQ(trail.follow(second), Step::changed);
    std::vector<RowSpan> spans;
    second.forEachChangedSpan([&spans](const RowSpan& s) { spans.push_back(s); });
    // Row 2, from column 3 up to but not including 4: the one pixel put there.
    EXPECT_EQ(spans, (std::vector<RowSpan>{{2, 3, 4}}));
}

// Whatever does not follow the picture handled last is redone whole.
TEST(PictureTrail, RedoesWholeWhatDoesNotFollow)
{
    Bitmap bitmap;
    bitmap.setSize(5, 4, white);
    const Snapshot first = bitmap.snapshot();
    put(bitmap, 0, 0);
    // The trails in the loop never see this one, so third does not directly follow what they know.
    const Snapshot skipped = bitmap.snapshot();
    put(bitmap, 1, 0);
    const Snapshot third = bitmap.snapshot();
    bitmap.setSize(6, 4, white);
    const Snapshot resized = bitmap.snapshot();
    Bitmap other;
    other.setSize(5, 4, white);
    other.snapshot();
    put(other, 2, 2);
    // Has the size and the single changed pixel of a true successor, but comes from another
    // bitmap.
    const Snapshot otherBitmaps = other.snapshot();
    const Snapshot madeElsewhere(std::make_shared<std::vector<Pixel>>(20, white), 5, 4);

    for (const Snapshot* next : {&third, &resized, &otherBitmaps, &madeElsewhere}) {
        PictureTrail trail;
        trail.follow(first);
        EXPECT_EQ(trail.follow(*next), Step::whole);
    }
    PictureTrail trail;
    trail.follow(first);
    trail.forget();
    EXPECT_EQ(trail.follow(first), Step::whole);
    // The whole redo above made first the last picture again, so its direct successor needs only
    // its changes.
    EXPECT_EQ(trail.follow(skipped), Step::changed);
}

} // namespace
} // namespace stukniecia
