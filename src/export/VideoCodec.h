#pragma once

#include "export/ExportOptions.h"
#include "export/FfmpegHandles.h"
#include "export/VideoFormat.h"

#include <string>

namespace stukniecia {

// What the encoder of each format is given: the pictures' pixels (YUV 4:2:0
// of the doubled pictures from the converter, the pictures' own BGR0 words
// for FFV1, palette indices for a GIF) and the
// codec's settings. The export and anything measured against it open their
// encoders here, so both run with the same settings.
AVPixelFormat videoPixelFormat(VideoCodec codec);

// How far apart in the codec's time base two frames are: 1 at 1/fps, or a
// GIF frame's delay at 1/100.
int timeBaseTicksPerFrame(VideoCodec codec, FrameRate fps);

// For pictures of width × height (frames of twice their sides for 4:2:0),
// at `fps`. `globalHeader` when the container keeps the codec's headers
// apart from the frames, as MP4 and Matroska do. Where the encoder cannot be
// opened as set, or refuses one of its settings, throws Failure naming the
// video's `path` and why.
CodecContextPtr openVideoCodec(const VideoFormat& format, int width, int height, FrameRate fps, bool globalHeader,
                               const std::string& path);

} // namespace stukniecia
