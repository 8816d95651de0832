/*
 * Sends a small X request from a separate thread, waits for its answer, pauses and starts again.
 * The constructor opens the connection and an eventfd before the thread starts; the destructor
 * signals the eventfd, joins the thread and only then releases both. Every wait goes through
 * waitFor(), which polls the eventfd as well, so a stop cuts short the wait for an answer and the
 * pause alike.
 */
#include "app/DisplayWatch.h"

#include "app/Program.h"
#include "export/ExitStatus.h"
#include "frames/FileName.h"
#include "language/Translation.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply: a reply without waiting for it

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace stukniecia {

namespace {

constexpr int answerWithinMs = 10'000;
constexpr int everyMs = 2'000;

} // namespace

// Made before the thread starts: the language's texts are looked up on the
// main thread, and the thread only writes them.
DisplayWatch::DisplayWatch(const std::string& name)
    : message_(failureLine(withArguments(
          translated("DisplayWatch", "ekran %1 przestał odpowiadać (nic od 10 s); program kończy pracę"),
          {shownName(name)})))
{
    connection_ = ::xcb_connect(name.c_str(), nullptr);
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    // xcb_connect() returns an object even when it fails, so the error is asked for separately.
    // The thread is then not started, and the destructor skips the join but still disconnects.
    if (::xcb_connection_has_error(connection_) || stopFd_ < 0)
        return;
    thread_ = std::thread([this] { watch(); });
}

DisplayWatch::~DisplayWatch()
{
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
        thread_.join();
    }
    if (stopFd_ >= 0)
        ::close(stopFd_);
    ::xcb_disconnect(connection_);
}

std::optional<std::string> DisplayWatch::displayName(int argc, char** argv)
{
    // The bound i + 1 < argc passes over a -display that ends the line without a value.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return argv[i + 1];
    }
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        return display;
    return std::nullopt;
}

bool DisplayWatch::waitFor(int fd, int ms) const
{
    pollfd watched[2] = {{stopFd_, POLLIN, 0}, {fd, POLLIN, 0}};
    const int count = fd >= 0 ? 2 : 1;
    int n;
    do
        n = ::poll(watched, count, ms);
    while (n < 0 && errno == EINTR);
    // True means only "not told to stop": a timeout and readable data look the same, so watch()
    // checks for the reply and the deadline itself.
    return !(watched[0].revents & POLLIN);
}

void DisplayWatch::watch()
{
    using Clock = std::chrono::steady_clock;
    const int fd = ::xcb_get_file_descriptor(connection_);
    for (;;) {
        // A request of a few bytes on a connection nothing else writes to:
        // the socket takes it even from a server that reads nothing.
        const xcb_get_input_focus_cookie_t cookie = ::xcb_get_input_focus(connection_);
        ::xcb_flush(connection_);
        const auto deadline = Clock::now() + std::chrono::milliseconds(answerWithinMs);
        for (;;) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            // An X error counts as an answer too, since it shows the server is alive.
            if (::xcb_poll_for_reply(connection_, cookie.sequence, &reply, &error)) {
                std::free(reply);
                std::free(error);
                break;
            }
            if (::xcb_connection_has_error(connection_))
                return;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Checked before waiting, because poll() takes a negative timeout as no limit.
            if (left <= 0) {
                // The main thread may be stuck in Xlib or xcb, so the process ends without running
                // destructors or exit handlers, which could wait for it.
                [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message_.data(), message_.size());
                ::_exit(exitFailure);
            }
            if (!waitFor(fd, static_cast<int>(left)))
                return;
        }
        if (!waitFor(-1, everyMs))
            return;
    }
}

} // namespace stukniecia
