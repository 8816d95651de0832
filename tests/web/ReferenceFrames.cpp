// Writes chosen frames of a run, byte for byte as `stukniecia --frames`
// writes them (the same drawing, the same frame writer), without the others:
// a run of 100 guests has 4,950 frames, 25 GB.
//
//   web_reference_frames GUESTS SEED FOLDER K...
//
// Frame K of FOLDER/GUESTS/K.bmp is the picture after tick K; the last tick
// (the final caption) writes the last clink's name again, as the program does.
#include "canvas/TahomaFaces.h"
#include "failure/Failure.h"
#include "frames/FrameWriter.h"
#include "render/RunDrawing.h"

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

int main(int argc, char** argv)
{
    using namespace stukniecia;
    if (argc < 5) {
        std::cerr << "usage: web_reference_frames GUESTS SEED FOLDER K...\n";
        return 2;
    }
    const auto guests = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::string folder = std::string(argv[3]) + "/";
    std::set<std::int64_t> wanted;
    for (int i = 4; i < argc; ++i)
        wanted.insert(std::strtoll(argv[i], nullptr, 10));

    registerTahomaFaces();
    RunDrawing drawing(guests, seed);
    FrameWriter writer;
    for (std::int64_t tick = 1;; ++tick) {
        const bool final = drawing.drawTick();
        if (wanted.count(drawing.licznik()) && (final || tick != drawing.clinks())) {
            try {
                writer.write(drawing.picture(), folder, guests, drawing.licznik());
            } catch (const Failure& failure) {
                std::cerr << "web_reference_frames: " << failure.what() << "\n";
                return 1;
            }
        }
        if (final)
            return 0;
    }
}
