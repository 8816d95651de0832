#pragma once

#include "ExportOptions.h"
#include "FfmpegHandles.h"
#include "VideoFormat.h"

namespace stukniecia {

// What the encoder of each format is given: the pictures' pixels (YUV 4:2:0
// from the converter, or the pictures' own BGR0 words for FFV1) and the
// codec's settings. The export and anything measured against it open their
// encoders here, so both run with the same settings.
AVPixelFormat videoPixelFormat(VideoCodec codec);

// A GIF frame's delay in hundredths of a second, the only unit GIF has: the
// nearest to 1/fps, but at least 2, since browsers show shorter delays as 10.
int gifFrameDelay(FrameRate fps);

// How far apart in the codec's time base two frames are: 1 at 1/fps, or a
// GIF frame's delay at 1/100.
int timeBaseTicksPerFrame(VideoCodec codec, FrameRate fps);

struct OpenedCodec {
    CodecContextPtr context; // null on failure
    int error = 0;           // FFmpeg's error code then
};

// For pictures of width × height, their sides padded to even for 4:2:0,
// at `fps`. `globalHeader` when the container keeps the codec's headers
// apart from the frames, as MP4 and Matroska do.
OpenedCodec openVideoCodec(const VideoFormat& format, int width, int height, FrameRate fps, bool globalHeader);

} // namespace stukniecia
