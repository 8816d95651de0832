#include "canvas/Bitmap.h"

#include "tests/support/PixelArt.h"
#include "tests/support/RandomSpans.h"
#include "tests/support/SpanWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace stukniecia {
namespace {

using testing::pixelArt;
using testing::rows;
using testing::samePixels;

constexpr Pixel red = toPixel(0x0000FF);
constexpr Pixel blue = toPixel(0xFF0000);
constexpr Pixel green = toPixel(0x00FF00);
const std::map<Pixel, char> legend{{red, 'r'}, {blue, 'b'}, {green, 'g'}};

void put(Bitmap& bitmap, int x, int y, Pixel pixel)
{
    *testing::writableSpan(bitmap, y, x, x + 1) = pixel;
}

void fillRow(Bitmap& bitmap, int y, int x0, int x1, Pixel pixel)
{
    std::fill_n(testing::writableSpan(bitmap, y, x0, x1), x1 - x0, pixel);
}

template <typename Picture>
std::vector<Pixel> pixelsOf(const Picture& picture)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < picture.height(); ++y)
        pixels.insert(pixels.end(), picture.row(y), picture.row(y) + picture.width());
    return pixels;
}

TEST(BitmapSize, StartsEmpty)
{
    Bitmap bitmap;
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 0);
    EXPECT_TRUE(bitmap.snapshot().isNull());
}

TEST(BitmapSize, GrowingKeepsOldPixelsTopLeftAndFillsTheRest)
{
    Bitmap bitmap;
    bitmap.setSize(3, 2, red);
    put(bitmap, 2, 1, green);
    bitmap.setSize(5, 3, blue);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"rrrbb", "rrgbb", "bbbbb"}));
}

TEST(BitmapSize, ShrinkingKeepsTheTopLeft)
{
    Bitmap bitmap;
    bitmap.setSize(4, 3, red);
    put(bitmap, 1, 1, green);
    put(bitmap, 3, 2, green);
    bitmap.setSize(2, 2, blue);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"rr", "rg"}));
}

TEST(BitmapSize, OneSideAtATime)
{
    Bitmap bitmap;
    bitmap.setSize(2, 2, red);
    bitmap.setSize(3, 2, green);
    bitmap.setSize(3, 3, blue);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"rrg", "rrg", "bbb"}));
}

TEST(BitmapSize, SameSizeChangesNothing)
{
    Bitmap bitmap;
    bitmap.setSize(2, 2, red);
    bitmap.setSize(2, 2, blue);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"rr", "rr"}));
}

TEST(BitmapSize, NegativeSidesCountAsZero)
{
    Bitmap bitmap;
    bitmap.setSize(-3, 4, red);
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 4);
}

TEST(BitmapSnapshot, DrawingAfterAHandOverLeavesTheSnapshotAsItWas)
{
    Bitmap bitmap;
    bitmap.setSize(3, 1, red);
    const Snapshot shown = bitmap.snapshot();
    put(bitmap, 1, 0, green);
    EXPECT_EQ(pixelArt(shown, legend), rows({"rrr"}));
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"rgr"}));
}

TEST(BitmapSnapshot, ResizingAfterAHandOverLeavesTheSnapshotAsItWas)
{
    Bitmap bitmap;
    bitmap.setSize(2, 1, red);
    const Snapshot shown = bitmap.snapshot();
    bitmap.setSize(3, 2, blue);
    put(bitmap, 0, 0, green);
    EXPECT_EQ(pixelArt(shown, legend), rows({"rr"}));
}

TEST(BitmapSnapshot, ReusesTheStorageOfADroppedSnapshot)
{
    Bitmap bitmap;
    bitmap.setSize(4, 4, red);
    Snapshot shown = bitmap.snapshot();
    put(bitmap, 0, 0, green);
    const auto firstStorage = reinterpret_cast<std::uintptr_t>(shown.bits());
    shown = bitmap.snapshot();  // drops the first hand-over
    put(bitmap, 1, 1, green);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bitmap.row(0)), firstStorage);
    EXPECT_EQ(pixelArt(bitmap, legend), rows({"grrr", "rgrr", "rrrr", "rrrr"}));
    EXPECT_EQ(pixelArt(shown, legend), rows({"grrr", "rrrr", "rrrr", "rrrr"}));
}

// Hand-overs between the frames of a scripted drawing, with the window's
// habit of dropping the previous snapshot when it takes the next one, or of
// holding on to some: the bitmap and every snapshot must match a bitmap that
// drew the same frames without any hand-over.
class BitmapHandOvers : public ::testing::TestWithParam<std::vector<bool>> {};

TEST_P(BitmapHandOvers, MatchTheSameDrawingWithoutHandOvers)
{
    constexpr int width = 13;
    constexpr int height = 7;
    Bitmap bitmap;
    Bitmap reference;
    bitmap.setSize(width, height, red);
    reference.setSize(width, height, red);

    testing::RandomSpans spans(width, height, 12345);
    Snapshot shown;
    std::vector<std::pair<Snapshot, std::vector<Pixel>>> kept;
    const std::vector<bool>& keep = GetParam();
    for (std::size_t frame = 0; frame < keep.size(); ++frame) {
        for (int span = 0; span < 3; ++span) {
            const auto [y, x0, x1] = spans.next();
            const Pixel pixel = 0xFF000000u | static_cast<Pixel>(frame * 40503u + span);
            fillRow(bitmap, y, x0, x1, pixel);
            fillRow(reference, y, x0, x1, pixel);
        }
        shown = bitmap.snapshot();
        if (keep[frame])
            kept.emplace_back(shown, pixelsOf(reference));
        ASSERT_TRUE(samePixels(shown, reference)) << "frame " << frame;
    }
    ASSERT_TRUE(samePixels(bitmap, reference));
    for (const auto& [snapshot, then] : kept)
        EXPECT_EQ(pixelsOf(snapshot), then);
}

INSTANTIATE_TEST_SUITE_P(Patterns, BitmapHandOvers,
                         ::testing::Values(std::vector<bool>(12, false),  // every old snapshot dropped
                                           std::vector<bool>(12, true),   // none dropped
                                           std::vector<bool>{false, true, false, false, true, true, false, false,
                                                             false, true, false, false}),
                         [](const auto& info) {
                             const std::vector<bool>& keep = info.param;
                             const auto kept = std::count(keep.begin(), keep.end(), true);
                             return kept == 0 ? "NoneKept" : kept == std::ssize(keep) ? "AllKept" : "SomeKept";
                         });

// Pictures let go `GetParam()` hand-overs after they were taken: at once, as
// the window does, or at the next hand-over, as the export does once its
// encoder has taken the picture. Every one must stay as it was taken and
// tell at least what changed since the one before, and the bitmap must get
// by with a buffer for each picture held and the one it draws on.
class HeldHandOvers : public ::testing::TestWithParam<int> {};

TEST_P(HeldHandOvers, StayIntactTellTheirChangesAndReuseStorage)
{
    constexpr int width = 17;
    constexpr int height = 9;
    constexpr int frames = 60;
    const auto held = static_cast<std::size_t>(GetParam());
    Bitmap bitmap;
    Bitmap reference;
    bitmap.setSize(width, height, red);
    reference.setSize(width, height, red);

    testing::RandomSpans spans(width, height, 777);
    std::deque<std::pair<Snapshot, std::vector<Pixel>>> queue;
    std::set<const Pixel*> storage;
    std::vector<Pixel> previous;
    std::uint64_t previousSerial = 0;
    for (int frame = 0; frame < frames; ++frame) {
        for (int span = 0; span < 2; ++span) {
            const auto [y, x0, x1] = spans.next();
            const Pixel pixel = 0xFF000000u | static_cast<Pixel>(frame * 7919u + span + 1);
            fillRow(bitmap, y, x0, x1, pixel);
            fillRow(reference, y, x0, x1, pixel);
        }
        Snapshot shown = bitmap.snapshot();
        storage.insert(shown.bits());
        const std::vector<Pixel> now = pixelsOf(reference);
        ASSERT_EQ(pixelsOf(shown), now) << "frame " << frame;
        if (frame > 0) {
            ASSERT_TRUE(shown.follows(previousSerial));
            std::vector<Pixel> caughtUp = previous;
            shown.forEachChangedSpan([&](const RowSpan& s) {
                std::copy(now.begin() + s.y * width + s.begin, now.begin() + s.y * width + s.end,
                          caughtUp.begin() + s.y * width + s.begin);
            });
            ASSERT_EQ(caughtUp, now) << "frame " << frame;
        }
        previous = now;
        previousSerial = shown.serial();
        queue.emplace_back(std::move(shown), now);
        if (queue.size() > held) {
            ASSERT_EQ(pixelsOf(queue.front().first), queue.front().second) << "frame " << frame;
            queue.pop_front();
        }
    }
    EXPECT_EQ(storage.size(), held + 1);
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldHandOvers, ::testing::Values(0, 1),
                         [](const auto& info) { return "Holding" + std::to_string(info.param); });

// A box written inside a line's bounds but off its pixels is a change of
// its own: the hand-over lists it, and a buffer brought up to date from
// that hand-over's changes gets it.
TEST(BitmapSnapshot, BoxInsideALinesBoundsIsNotLostToTheLine)
{
    constexpr int width = 10;
    constexpr int height = 5;
    Bitmap bitmap;
    Bitmap reference;
    bitmap.setSize(width, height, red);
    reference.setSize(width, height, red);
    Snapshot held = bitmap.snapshot();

    const ChangedArea line = ChangedArea::line({0, 0}, {9, 4}, {0, 0, width, height});
    for (Bitmap* b : {&bitmap, &reference}) {
        const Bitmap::Write write = b->write(line);
        line.forEachSpan([&](const RowSpan& s) { std::fill_n(write.span(s.y, s.begin, s.end), s.end - s.begin, green); });
        ASSERT_EQ(b->pixel(8, 0), red) << "the box must lie off the line";
        put(*b, 8, 0, blue);
    }
    held = bitmap.snapshot(); // the first picture's buffer is let go
    bool listed = false;
    held.forEachChangedSpan([&](const RowSpan& s) { listed = listed || (s.y == 0 && s.begin <= 8 && 8 < s.end); });
    EXPECT_TRUE(listed);

    put(bitmap, 0, 4, blue); // drawn on the buffer let go, brought up to date
    put(reference, 0, 4, blue);
    const Snapshot next = bitmap.snapshot();
    EXPECT_NE(next.bits(), held.bits());
    EXPECT_TRUE(samePixels(next, reference));
}

// A holder that lets go of its picture before the bitmap is drawn on again,
// as the window does, leaves the bitmap drawing in place: no second buffer.
TEST(BitmapSnapshot, LetGoBeforeTheNextWriteTheBitmapDrawsInPlace)
{
    Bitmap bitmap;
    bitmap.setSize(5, 3, red);
    const Pixel* storage = bitmap.row(0);
    Snapshot shown = bitmap.snapshot();
    for (int frame = 0; frame < 20; ++frame) {
        shown = {};
        put(bitmap, frame % 5, frame % 3, 0xFF000000u | static_cast<Pixel>(frame));
        shown = bitmap.snapshot();
        ASSERT_EQ(shown.bits(), storage) << "frame " << frame;
    }
}

// Pictures handed to an encoder on another thread, which reads them and
// lets go of them in its own time while the bitmap draws on: every one stays
// as it was when it was taken. (ThreadSanitizer runs this too: the reuse
// rests on shared_ptr's own guarantee that the last holder is done, passed
// on under the pool's lock.)
TEST(BitmapSnapshot, PicturesReadOnOtherThreadsStayAsTheyWereTaken)
{
    constexpr int width = 64;
    constexpr int height = 48;
    constexpr int frames = 3000;
    Bitmap bitmap;
    bitmap.setSize(width, height, red);
    const auto sumOf = [](const Snapshot& picture) {
        std::uint64_t sum = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                sum = sum * 31 + picture.pixel(x, y);
        return sum;
    };

    struct Handed {
        Snapshot picture;
        std::uint64_t sum;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Handed> queue;
    bool done = false;
    std::atomic<int> wrong = 0;
    std::thread encoder([&] {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return done || !queue.empty(); });
            if (queue.empty())
                return;
            Handed handed = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            wake.notify_all();
            std::this_thread::yield();
            if (sumOf(handed.picture) != handed.sum)
                ++wrong;
        }
    });

    testing::RandomSpans spans(width, height, 99);
    for (int frame = 0; frame < frames; ++frame) {
        const auto [y, x0, x1] = spans.next();
        fillRow(bitmap, y, x0, x1, 0xFF000000u | static_cast<Pixel>(frame * 2654435761u));
        Snapshot picture = bitmap.snapshot();
        const std::uint64_t sum = sumOf(picture);
        std::unique_lock lock(mutex);
        // One picture at a time: the drawing waits for the encoder.
        wake.wait(lock, [&] { return queue.empty(); });
        queue.push_back({std::move(picture), sum});
        lock.unlock();
        wake.notify_all();
    }
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    wake.notify_all();
    encoder.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace stukniecia
