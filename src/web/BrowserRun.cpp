/*
 * A start or tick changes the scene, draws it into the one bitmap and ends in show(), which takes
 * a snapshot and brings the canvas pixels up to it; frame() encodes that same snapshot when asked.
 */
#include "web/BrowserRun.h"

#include "model/ModelErrors.h"
#include "model/Random.h"
#include "model/Seating.h"
#include "model/Sequencer.h"

namespace stukniecia {

void BrowserRun::start(std::int32_t guests)
{
    scene_.resizeTable(guests);
    try {
        scene_.sizeScene(guests);
        picture_ = {};
        bmp_.setSize(scene_.width, scene_.height);
        bmp_.prepare();
        // Read before the guests are seated, so that it is the seed that seats them again, and
        // kept only once seating has succeeded.
        const std::uint64_t seed = randomSeedNow();
        seatGuests(scene_);
        runSeed_ = seed;
        bmp_.drawGuests(scene_);
        show();
        scene_.resetSequencer();
        caption_.clear();
        going_ = true;
    } catch (const SeatingJam&) {
        going_ = false;
        runSeed_.reset();
        // The snapshot was let go above, so an abandoned run needs a new one too.
        show();
        throw;
    }
}

void BrowserRun::tick()
{
    if (!going_)
        return;
    picture_ = {};
    bmp_.setBrushWhite();
    if (nextClink(scene_) == ClinkOutcome::Clink) {
        bmp_.drawClink(scene_);
        caption_ = std::string(SceneBitmap::counterCaption) + std::to_string(scene_.licznik);
    } else {
        going_ = false;
        bmp_.drawFinal(scene_);
        caption_ = std::string(SceneBitmap::finalCaption) + std::to_string(scene_.licznik);
    }
    show();
}

const BmpBuffer& BrowserRun::frame()
{
    frame_.encode(picture_);
    return frame_;
}

void BrowserRun::show()
{
    picture_ = bmp_.snapshot();
    shown_.update(picture_);
}

} // namespace stukniecia
