#pragma once

#include <string>

namespace stukniecia {

// The reason behind an FFmpeg error code, in Polish like the system's
// reasons: for a system error its phrase, otherwise FFmpeg's own words.
std::string ffmpegErrorText(int error);

} // namespace stukniecia
