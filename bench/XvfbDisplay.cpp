/*
 * Starts an Xvfb process, learns its display number through a pipe, and ends the process on
 * destruction. The name is set only once a number has arrived.
 */
#include "bench/XvfbDisplay.h"

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

constexpr int startTimeoutMs = 10000;

// Xvfb writes the display number it took to this pipe once it accepts clients.
std::string readDisplayNumber(int fd)
{
    std::string text;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    // The timeout applies to each byte anew. A newline, a timeout or end of file ends the loop.
    while (poll(&ready, 1, startTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n')
        text += c;
    return text;
}

} // namespace

XvfbDisplay::XvfbDisplay()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    // The child inherits the write end under the same number, so it can be passed as text.
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1920x1200x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, an Xvfb that exits early gives end of file at once instead of a full
    // timeout.
    close(pipeFds[1]);
    if (failed) {
        pid_ = -1;
        close(pipeFds[0]);
        return;
    }
    const std::string number = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (!number.empty())
        name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay()
{
    // kill() with 0 or -1 would signal a whole group of processes, not one child.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // Reaps the child so that no zombie stays behind.
    waitpid(pid_, nullptr, 0);
}

} // namespace bench
