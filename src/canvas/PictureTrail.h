#pragma once

#include "canvas/Snapshot.h"

#include <cstdint>

namespace stukniecia {

// Follows the pictures of a bitmap for whoever keeps something made from
// them (a BMP file in memory, video planes, what a window shows): it
// remembers the picture handled last and tells what the next one asks for.
// Pictures of one run differ by a line and a caption, so a follower that
// redoes only the changed spans does a few kilobytes of work a frame.
class PictureTrail {
public:
    enum class Step {
        same,    // the picture handled last again: nothing to redo
        changed, // it follows that one: redo what next.forEachChangedSpan() gives
        whole,   // anything else (the first picture, another size or bitmap, a
                 // picture skipped): redo it whole
    };

    // What `next` asks of a copy made from the picture handled last. From
    // then on `next` is the one handled last.
    Step follow(const Snapshot& next);

    // The same, and `redo(span)` for each span of `next` the copy must redo
    // (forEachSpanToRedo).
    template <class F>
    Step follow(const Snapshot& next, F&& redo)
    {
        const Step step = follow(next);
        forEachSpanToRedo(next, step, redo);
        return step;
    }

    // The spans of `picture` a step asks to redo: none for the same picture,
    // its changed spans, or every row whole.
    template <class F>
    static void forEachSpanToRedo(const Snapshot& picture, Step step, F&& redo)
    {
        if (step == Step::changed)
            picture.forEachChangedSpan(redo);
        else if (step == Step::whole)
            for (int y = 0; y < picture.height(); ++y)
                redo(RowSpan{y, 0, picture.width()});
    }

    // The copy is gone or spoilt: the next picture is redone whole.
    void forget() { serial_ = 0; }

private:
    std::uint64_t serial_ = 0; // of the picture handled last; 0 for none
    int width_ = 0;
    int height_ = 0;
};

} // namespace stukniecia
