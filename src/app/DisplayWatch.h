#pragma once

#include <optional>
#include <string>
#include <thread>

struct xcb_connection_t;

namespace stukniecia {

// Qt waits for an X display's replies without a limit: when the display
// stops answering (its server stopped or frozen, a network link gone quiet)
// the window's thread waits in xcb_wait_for_reply for ever, and the window
// hangs with no end. While this lives, a thread of its own makes a round
// trip to the display every 2 s on a connection of its own, which Qt's
// writes cannot fill; one left unanswered for 10 s ends the program with
// status 1 and a message naming the display. Files the window writes are named only
// once complete, so nothing half written stays. A connection the display
// closes is Qt's to tell: the watch just ends.
class DisplayWatch {
public:
    // Watches the X display `name`; watches nothing when it cannot connect.
    explicit DisplayWatch(const std::string& name);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // The display Qt's X11 platform connects to: the value of -display (or
    // --display) among the arguments, which Qt takes out of them as it
    // starts, else DISPLAY.
    static std::optional<std::string> displayName(int argc, char** argv);

private:
    void watch();
    // Waits up to `ms` for `fd` (-1 none) to be readable; false when told
    // to stop meanwhile.
    bool waitFor(int fd, int ms) const;

    xcb_connection_t* connection_ = nullptr;
    int stopFd_ = -1;
    std::string message_;
    std::thread thread_;
};

} // namespace stukniecia
