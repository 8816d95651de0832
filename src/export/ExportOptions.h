#pragma once

#include "render/StartColours.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stukniecia {

// Frames per second as a fraction, so that 29.97 stays exact.
struct FrameRate {
    std::int64_t num = 30;
    std::int64_t den = 1;

    friend bool operator==(const FrameRate&, const FrameRate&) = default;
};

// One run exported, as the command line gives it.
struct ExportOptions {
    std::int32_t guests = 4;
    std::optional<std::uint64_t> seed;        // the clock's when empty
    StartColours startColours;                // what the window's start found
    std::optional<std::string> framesFolder;  // folder text of the frames, ending in "/"
    std::optional<std::string> videoFile;
    FrameRate fps;
    std::int32_t paceMs = 0; // how long the video shows each clink; one frame at the least
    double leadSeconds = 1; // how long the video shows the seated guests before the first clink
    double holdSeconds = 3; // how long the video shows the final caption
    bool quiet = false;     // no progress line
    std::optional<int> progressFd; // where the progress goes as lines a program reads
};

} // namespace stukniecia
