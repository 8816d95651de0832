#pragma once

#include "canvas/Canvas.h"
#include "model/Sequencer.h"
#include "render/SceneBitmap.h"

#include "tests/support/PinnedFont.h"
#include "tests/support/TextCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stukniecia::testing {

constexpr TColor redGuest = 0x0000FF;
constexpr TColor greenGuest = 0x00FF00;
constexpr TColor oliveGuest = 0x008080;

// A scene drawn the way the window drives it: a start, then one tick after
// another, every picture handed over as the window takes it.
class SceneDrawing : public ::testing::Test {
protected:
    static constexpr int pictureWidth = 480;
    static constexpr int pictureHeight = 240;

    SceneDrawing()
    {
        scene.promien = 12;
        scene.mans = {{60, 100, redGuest}, {400, 120, greenGuest}, {200, 200, oliveGuest}};
    }

    void start()
    {
        bmp.setSize(pictureWidth, pictureHeight);
        bmp.prepare();
        bmp.drawGuests(scene);
        shown = bmp.snapshot();
        scene.resetSequencer();
    }

    ClinkOutcome tick()
    {
        bmp.setBrushWhite();
        const ClinkOutcome outcome = nextClink(scene);
        if (outcome == ClinkOutcome::Clink)
            bmp.drawClink(scene);
        else
            bmp.drawFinal(scene);
        shown = bmp.snapshot();
        return outcome;
    }

    void runToTheEnd()
    {
        while (tick() == ClinkOutcome::Clink) {
        }
    }

    // The picture as it is now, drawn in or not since the last tick.
    Pixel at(int x, int y) { return bmp.snapshot().pixel(x, y); }

    // The cell of a caption: 15 points in the pinned face.
    TextCell textCell(std::string_view utf8)
    {
        Font caption;
        caption.setSize(15);
        return testing::textCell(fonts, caption, utf8);
    }

    // A caption as a canvas of the test's own writes it: at (10, 10) in 15
    // points, its cell white, on a picture of the scene's size all in
    // `background`.
    Snapshot captionAlone(std::string_view utf8, TColor background = clWhite)
    {
        Bitmap bitmap;
        Canvas canvas(bitmap, fonts);
        canvas.brush().setColor(background);
        canvas.setBitmapSize(pictureWidth, pictureHeight);
        canvas.brush().setColor(clWhite);
        canvas.font().setSize(15);
        canvas.TextOut(10, 10, utf8);
        return bitmap.snapshot();
    }

    PinnedFonts fonts;
    SceneBitmap bmp{std::make_unique<PinnedFonts>()};
    Scene scene;
    Snapshot shown;
};

// Every pixel of the box (x, y, width, height) is the same in both pictures.
template <typename A, typename B>
::testing::AssertionResult sameBox(const A& a, const B& b, int x, int y, int width, int height)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            if (a.pixel(column, row) != b.pixel(column, row))
                return ::testing::AssertionFailure() << "pixel " << column << "," << row << " differs";
    return ::testing::AssertionSuccess();
}

} // namespace stukniecia::testing
