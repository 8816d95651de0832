#pragma once

extern "C" {
#include <libavutil/frame.h>
}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stukniecia::testing {

// What a player finds in a video file, read back through FFmpeg's libraries.
struct VideoFacts {
    std::string container; // the demuxer's name
    std::string codec;
    int width = 0;
    int height = 0;
    int frames = 0;          // decoded
    double duration = 0;     // seconds, from the container
    double frameRate = 0;    // frames per second of the stream
    int pixelFormat = -1;    // AVPixelFormat of the decoded frames
    int colorSpace = -1;     // AVColorSpace
    int colorRange = -1;     // AVColorRange
};

// Decodes every frame, handing each to `onFrame` when given. Empty when the
// file does not open or a frame does not decode.
std::optional<VideoFacts> probeVideo(const std::string& path,
                                     const std::function<void(const AVFrame&)>& onFrame = {});

// A decoded frame of BT.709 in the limited range as a player shows it at
// width × height: 0xFFRRGGBB words, row by row, samples averaged over what
// each pixel covers. Empty when libswscale refuses the sizes.
std::vector<std::uint32_t> shownAt(const AVFrame& frame, int width, int height);

} // namespace stukniecia::testing
