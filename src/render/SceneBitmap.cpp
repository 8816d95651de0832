/*
 * Draws a scene's guests, clinks and captions on one canvas whose pen and brush keep their colours
 * between calls. The order therefore matters: setSize and prepare come before drawGuests, and a
 * step that sets no colour uses what the one before left. startColours and setStartColours read
 * and restore that carried-over state.
 */
#include "render/SceneBitmap.h"

#include <string>

namespace stukniecia {

namespace {

constexpr int captionX = 10;
constexpr int captionY = 10;

} // namespace

SceneBitmap::SceneBitmap() : SceneBitmap(programTypefaces()) {}

SceneBitmap::SceneBitmap(std::unique_ptr<Typefaces> fonts) : fonts_(std::move(fonts)) {}

void SceneBitmap::setSize(int width, int height)
{
    canvas_.setBitmapSize(width, height);
}

void SceneBitmap::prepare()
{
    canvas_.FillRect(canvas_.ClipRect());
    canvas_.font().setSize(captionPoints);
}

StartColours SceneBitmap::startColours() const
{
    return {canvas_.pen().color(), canvas_.brush().color()};
}

void SceneBitmap::setStartColours(const StartColours& colours)
{
    canvas_.pen().setColor(colours.outline);
    canvas_.brush().setColor(colours.background);
}

// The brush changes per guest but the pen does not, so all outlines share the colour the pen had
// beforehand. Afterwards the brush keeps the last guest's colour.
void SceneBitmap::drawGuests(const Scene& scene)
{
    const std::int32_t r = scene.promien;
    for (const RMan& man : scene.mans) {
        canvas_.brush().setColor(static_cast<TColor>(man.color));
        canvas_.Ellipse(man.x - r, man.y - r, man.x + r, man.y + r);
    }
}

void SceneBitmap::setBrushWhite()
{
    canvas_.brush().setColor(clWhite);
}

void SceneBitmap::drawClink(const Scene& scene)
{
    const RMan& first = scene.mans.at(static_cast<std::size_t>(scene.k));
    const RMan& second = scene.mans.at(static_cast<std::size_t>(scene.l));
    // The pen stays in this colour, so guests drawn later on the same canvas are outlined in it
    // unless setStartColours intervenes.
    canvas_.pen().setColor(static_cast<TColor>(first.color));
    canvas_.MoveTo(first.x, first.y);
    canvas_.LineTo(second.x, second.y);
    canvas_.TextOut(captionX, captionY, std::string(counterCaption) + std::to_string(scene.licznik));
}

void SceneBitmap::drawFinal(const Scene& scene)
{
    // nextClink does not count the end, so licznik is still the number of clinks: 6 for 4 guests.
    canvas_.TextOut(captionX, captionY, std::string(finalCaption) + std::to_string(scene.licznik));
}

// The one place the picture is handed over, so a change in how (say, a
// cheaper hand-over) is made here alone.
Snapshot SceneBitmap::snapshot()
{
    return bitmap_.snapshot();
}

} // namespace stukniecia
