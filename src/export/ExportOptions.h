#pragma once

#include "export/RunRecipe.h"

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

// One run exported, as the command line gives it: the run, where it goes
// and how the video shows it.
struct ExportOptions : RunRecipe {
    std::optional<std::string> framesFolder;  // folder text of the frames, ending in "/"
    std::optional<std::string> videoFile;
    FrameRate fps;
    double leadSeconds = 1; // how long the video shows the seated guests before the first clink
    double holdSeconds = 3; // how long the video shows the final caption
    bool quiet = false;     // no progress line
    std::optional<int> progressFd; // where the progress goes as lines a program reads

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

} // namespace stukniecia
