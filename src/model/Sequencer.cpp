#include "model/Sequencer.h"

#include <cassert>

namespace stukniecia {

ClinkOutcome nextClink(Scene& scene)
{
    assert(scene.k >= 0 && scene.k <= scene.l);
    const std::int32_t high = scene.high();
    if (scene.l < high) {
        ++scene.l;
    } else {
        ++scene.k;
        scene.l = scene.k + 1;
    }
    // With fewer than two guests k jumps past high at once; that is the end
    // too, or such a run would never finish.
    if (scene.k < high) {
        ++scene.licznik;
        return ClinkOutcome::Clink;
    }
    return ClinkOutcome::End;
}

} // namespace stukniecia
