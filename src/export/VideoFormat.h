#pragma once

#include "export/ExportOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stukniecia {

enum class VideoCodec { h264, vp9, ffv1, gif };

// A kind of video file the export writes, told by the file's extension.
struct VideoFormat {
    std::string extension; // lower case, with the dot
    std::string muxer;     // FFmpeg's name of the container
    std::string encoder;   // FFmpeg's name of the encoder
    VideoCodec codec;
    std::string muxerOptions; // "name=value:..." for the muxer
};

// .mp4 (H.264 by libx264, its index at the front so that a browser plays it
// as it loads), .webm (VP9 by libvpx), .mkv (FFV1, lossless), .gif
// (FFmpeg's GIF encoder, every colour exact, looping forever).
const std::vector<VideoFormat>& videoFormats();

// A GIF frame's delay in hundredths of a second, the only unit GIF has: the
// nearest to 1/fps, but at least 2, since browsers show shorter delays as 10.
// GIF holds at most longestGifFrameDelay (655.35 s), so a slower frame rate
// is one GIF cannot hold.
std::int64_t gifFrameDelay(FrameRate fps);
constexpr std::int64_t longestGifFrameDelay = 65535;

// The format for a file name's extension, in any letter case; null when none fits.
const VideoFormat* videoFormatFor(const std::string& path);

// The sentence of a video that was not made, the export's and the window's
// alike: %1 the file, %2 why ("Nie zapisano filmu x.mp4: brak miejsca na
// dysku.").
std::string videoFailureSentence();

} // namespace stukniecia
