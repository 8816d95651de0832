/*
 * Keeps a single status line on a terminal, overwritten in place at a limited pace, with the speed
 * and the time left worked out from the average since the start.
 */
#include "export/ProgressLine.h"

#include "language/Translation.h"

#include <cassert>
#include <cstdio>
#include <string>

namespace stukniecia {

namespace {

constexpr auto redrawEvery = std::chrono::milliseconds(200);

std::string duration(double seconds)
{
    // Rounds to the nearest second before splitting, so 59.5 gives "1:00" and not "0:60"; 3725
    // gives "1:02:05".
    const auto s = static_cast<long long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}


} // namespace

ProgressLine::ProgressLine(std::FILE* stream, bool shown) : stream_(stream), shown_(shown) {}

void ProgressLine::update(std::int64_t done, std::int64_t total)
{
    assert(0 <= done && done <= total);
    if (!shown_)
        return;
    const auto now = Clock::now();
    // The first call, or the first after clear(), draws at once; one that comes too early is
    // dropped, even when done equals total.
    if (drawn_ && now - lastDrawn_ < redrawEvery)
        return;
    lastDrawn_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    const double perSecond = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
    // 50 of 200 frames in 10 s make 5 per second, so the other 150 need "0:30". Before any frame
    // is done there is no rate to divide by.
    const std::string left = perSecond > 0 ? duration(static_cast<double>(total - done) / perSecond) : "–";
    const std::string line =
        withArguments(translated("ProgressLine", "klatki %1/%2, %3 kl./s, zostało %4"),
                      {std::to_string(done), std::to_string(total), decimalText(perSecond, 1), left});
    // Erasing to the end of the line keeps the tail of a longer text from showing. Without a
    // newline the text could sit in the buffer, hence the flush.
    std::fprintf(stream_, "\r\033[K%s", line.c_str());
    std::fflush(stream_);
    drawn_ = true;
}

void ProgressLine::clear()
{
    if (!drawn_)
        return;
    std::fputs("\r\033[K", stream_);
    std::fflush(stream_);
    drawn_ = false;
}

} // namespace stukniecia
