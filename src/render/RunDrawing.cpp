/*
 * Plays one run picture by picture: the constructor leaves the seated guests as the first picture,
 * and each drawTick advances the pair and replaces it.
 */
#include "render/RunDrawing.h"

#include "model/Seating.h"
#include "model/Sequencer.h"

namespace stukniecia {

namespace {

std::int64_t clinksOf(std::int32_t guests)
{
    // Widened before multiplying, because this runs before resizeTable can refuse a huge count; 4
    // guests give 4 * 3 / 2 = 6.
    return guests < 2 ? 0 : static_cast<std::int64_t>(guests) * (guests - 1) / 2;
}

} // namespace

// The steps of the window's start, in its order.
RunDrawing::RunDrawing(std::int32_t guests, std::uint64_t seed, const StartColours& start)
    : guests_(guests), clinks_(clinksOf(guests)), random_(seed)
{
    // Set before prepare, which fills the picture with the brush colour of that moment.
    bitmap_.setStartColours(start);
    scene_.resizeTable(guests);
    scene_.sizeScene(guests);
    bitmap_.setSize(scene_.width, scene_.height);
    bitmap_.prepare();
    seatGuests(scene_, [this](std::int32_t n) { return random_.below(n); });
    bitmap_.drawGuests(scene_);
    scene_.resetSequencer();
    picture_ = bitmap_.snapshot();
}

// The steps of the window's tick.
bool RunDrawing::drawTick()
{
    bitmap_.setBrushWhite();
    const bool final = nextClink(scene_) == ClinkOutcome::End;
    if (final)
        bitmap_.drawFinal(scene_);
    else
        bitmap_.drawClink(scene_);
    picture_ = bitmap_.snapshot();
    return final;
}

} // namespace stukniecia
