#pragma once

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/Snapshot.h"
#include "canvas/Typefaces.h"
#include "model/Scene.h"
#include "render/StartColours.h"

#include <memory>
#include <string_view>

namespace stukniecia {

// The off-screen picture of the simulation and its canvas. It lives as long
// as the window, and its drawing state carries over from one simulation to
// the next: whatever a start or a tick leaves set is what the next one finds.
class SceneBitmap {
public:
    // The captions: each text, then a count in decimal, in a 15-point font.
    static constexpr std::string_view counterCaption = "Stuknięcia: ";
    static constexpr std::string_view finalCaption = "Koniec symulacji. Ilość stuknięć=";
    static constexpr int captionPoints = 15;

    // Text in the program's faces (programTypefaces).
    SceneBitmap();
    // Text in the faces of `fonts`, e.g. one pinned face file.
    explicit SceneBitmap(std::unique_ptr<Typefaces> fonts);

    SceneBitmap(const SceneBitmap&) = delete;
    SceneBitmap& operator=(const SceneBitmap&) = delete;

    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }

    // The old pixels stay at the top left, the rest takes the current brush colour.
    void setSize(int width, int height);

    // At a start: the whole picture in the current brush, a 15-point font
    // (the pen is one pixel wide, always).
    void prepare();

    // What the next start would find, and finds.
    StartColours startColours() const;
    void setStartColours(const StartColours& colours);

    // Every guest in table order, as a circle of radius `promien` filled with
    // its colour and outlined with the current pen.
    void drawGuests(const Scene& scene);

    // First step of every tick.
    void setBrushWhite();

    // The line of the pair (k, l) in guest k's colour, then the counter caption.
    // Throws std::out_of_range when k or l is not an index of the table.
    void drawClink(const Scene& scene);

    // The closing caption with the number of clinks.
    void drawFinal(const Scene& scene);

    // The picture as it is now; drawing afterwards does not change it.
    Snapshot snapshot();

private:
    std::unique_ptr<Typefaces> fonts_;
    Bitmap bitmap_;
    Canvas canvas_{bitmap_, *fonts_};
};

} // namespace stukniecia
