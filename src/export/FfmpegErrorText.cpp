#include "export/FfmpegErrorText.h"

#include "frames/SystemErrorText.h"
#include "language/Translation.h"

extern "C" {
#include <libavutil/error.h>
}

namespace stukniecia {

std::string ffmpegErrorText(int error)
{
    // FFmpeg passes the system's errors on as AVERROR(errno), their negation;
    // its own codes are tags far beyond any errno.
    if (error < 0 && -error < 4096)
        return systemErrorText(-error);
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return withArguments(translated("FfmpegErrorText", "błąd biblioteki FFmpeg (%1)"), {text});
}

} // namespace stukniecia
