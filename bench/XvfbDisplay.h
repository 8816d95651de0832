#pragma once

// A virtual X server of the benchmark's own, so that the xcb runs need no
// display from whoever starts the benchmark. It lives as long as the object.

#include <string>

#include <sys/types.h>

namespace bench {

class XvfbDisplay {
public:
    // Starts Xvfb on a free display number; `name()` stays empty when it
    // cannot be started (not installed, or it failed).
    XvfbDisplay();
    ~XvfbDisplay();

    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", or empty when there is no server.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

} // namespace bench
