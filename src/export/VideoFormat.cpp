/*
 * Keeps the video formats in one fixed table and looks a path's extension up there. The lookup
 * hands out a pointer into that table, which is built on first use and lasts until the program
 * ends, so callers don't own it.
 */
#include "export/VideoFormat.h"

#include "language/Translation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace stukniecia {

const std::vector<VideoFormat>& videoFormats()
{
    static const std::vector<VideoFormat> formats{
        {".mp4", "mp4", "libx264", VideoCodec::h264, "movflags=+faststart"},
        {".webm", "webm", "libvpx-vp9", VideoCodec::vp9, ""},
        {".mkv", "matroska", "ffv1", VideoCodec::ffv1, ""},
        {".gif", "gif", "gif", VideoCodec::gif, "loop=0"},
    };
    return formats;
}

std::int64_t gifFrameDelay(FrameRate fps)
{
    // At 30 fps, 100 / 30 = 3.33 becomes 3; at 100 fps the result 1 is raised to 2.
    const double hundredths = std::round(100.0 * static_cast<double>(fps.den) / static_cast<double>(fps.num));
    return static_cast<std::int64_t>(std::max(hundredths, 2.0));
}

const VideoFormat* videoFormatFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // In "a.b/film" the last dot belongs to the folder, so the file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return nullptr;
    std::string extension = path.substr(dot);
    // tolower is undefined for negative values, which a plain char beyond ASCII may have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& formats = videoFormats();
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const VideoFormat& f) { return f.extension == extension; });
    return found == formats.end() ? nullptr : &*found;
}

std::string videoFailureSentence()
{
    return translated("Video", "Nie zapisano filmu %1: %2.");
}

} // namespace stukniecia
