/*
 * Runs a program as a child process with a chosen environment, descriptors, signals and limits,
 * and collects its output and the way it ended. The RunningProgram constructor makes the pipes,
 * arguments and environment, then forks; the child rearranges its descriptors and executes the
 * program while the parent keeps the reading ends. Between start and wait() a test may read
 * progress lines or send signals. wait() drains both streams before it reaps the child, and the
 * destructor kills and reaps a child that was not waited for. runProgram does it all in one call.
 */
#include "tests/export/support/ProgramRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stukniecia::testing {

namespace {

// The '=' is part of the match, so an entry "AB=1" does not count as setting "A".
bool setsVariable(const std::vector<std::string>& environment, const std::string& name)
{
    return std::any_of(environment.begin(), environment.end(),
                       [&](const std::string& entry) { return entry.rfind(name + '=', 0) == 0; });
}

// No display and no platform forced from outside: the export must not need
// one. A variable the test sets replaces the one inherited (the program
// would read the first).
std::vector<std::string> childEnvironment(const ProgramOptions& options)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            std::find(options.unset.begin(), options.unset.end(), name) != options.unset.end() ||
            setsVariable(options.environment, name))
            continue;
        environment.push_back(entry);
    }
    // Added after the filter, so a test can still set DISPLAY itself.
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    return environment;
}

// Everything the two streams carry, until both close or the deadline
// passes; false when it passed.
bool readAll(int outFd, int errFd, std::string& out, std::string& err, std::chrono::steady_clock::time_point deadline)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // The cap keeps the wait within an int; the time left is worked out anew on each turn, so
        // it does not shorten the deadline.
        const int ready = ::poll(fds, 2, int(std::min<long long>(left.count(), 60'000)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so an ended stream no longer wakes the loop. A
                // pseudo-terminal ends with a read error on Linux, not with zero bytes, so errors
                // other than EINTR count as an end too.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

} // namespace

const std::string& programPath()
{
    static const std::string path = STUK_PROGRAM;
    return path;
}

std::string exportProgramBeside()
{
    // With no slash, rfind gives npos and npos + 1 is 0, which leaves the bare name.
    return programPath().substr(0, programPath().rfind('/') + 1) + "stukniecia-export";
}

RunningProgram::RunningProgram(const std::vector<std::string>& arguments, const ProgramOptions& options)
    : deadline_(options.deadline.value_or(std::chrono::milliseconds(STUK_RUN_DEADLINE_MS)))
{
    int out[2];
    int err[2];
    // Close-on-exec keeps these descriptors out of the executed program; the copies dup2 makes
    // lack the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    if (options.stderrTerminal) {
        err[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (err[0] < 0 || ::grantpt(err[0]) != 0 || ::unlockpt(err[0]) != 0)
            throw std::runtime_error("pseudo-terminal");
        err[1] = ::open(::ptsname(err[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
    } else if (::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    int progress[2] = {-1, -1};
    if (options.progressPipe) {
        if (::pipe2(progress, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        // Non-blocking writes fill the pipe until one fails, then blocking is restored: the
        // program's next write to it waits until someone reads.
        if (options.progressPipeFull) {
            ::fcntl(progress[1], F_SETFL, O_NONBLOCK);
            const std::string filler(4096, 'x');
            while (::write(progress[1], filler.data(), filler.size()) > 0) {
            }
            ::fcntl(progress[1], F_SETFL, 0);
        }
    }
    std::vector<std::string> argv{options.program.empty() ? programPath() : options.program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> environment = childEnvironment(options);
    std::vector<char*> argvPointers;
    for (const auto& a : argv)
        argvPointers.push_back(const_cast<char*>(a.c_str()));
    argvPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (const auto& e : environment)
        envPointers.push_back(const_cast<char*>(e.c_str()));
    envPointers.push_back(nullptr);

    // Taken before the fork, so the child can tell whether its parent died before prctl took
    // effect, in which case no death signal would come.
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork");
    if (pid_ == 0) {
        // Ends with the test, however the test ends (CTest's timeout kills
        // it with no chance to clean up).
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(126);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // When the numbers already match, dup2 would change nothing and leave close-on-exec set,
        // so the flag is cleared instead.
        if (options.progressPipe && progress[1] != *options.progressPipe)
            ::dup2(progress[1], *options.progressPipe);
        else if (options.progressPipe)
            ::fcntl(progress[1], F_SETFD, 0);
        for (const int fd : options.closedFds)
            ::close(fd);
        // Writing to such a descriptor fails though it is open. If open already returned the
        // wanted number, as it may after a close above, it must stay open.
        for (const int fd : options.readOnlyFds) {
            const int opened = ::open("/dev/null", O_RDONLY);
            if (opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        for (const int ignored : options.ignoredSignals)
            ::signal(ignored, SIG_IGN);
        // Comes before execve, so a relative program path is looked up from this folder.
        if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
            ::_exit(125);
        if (options.fileSizeLimit) {
            const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit),
                               static_cast<rlim_t>(*options.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(argvPointers[0], argvPointers.data(), envPointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent's writing ends are closed by now; held open, they would keep readAll from seeing
    // the streams end.
    outFd_ = out[0];
    errFd_ = err[0];
    if (options.progressPipe) {
        ::close(progress[1]);
        progressFd_ = progress[0];
    }
}

RunningProgram::~RunningProgram()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0)
        ::close(outFd_);
    if (errFd_ >= 0)
        ::close(errFd_);
    closeProgress();
}

// Gives the next line without its newline and keeps what was read beyond it for the next call.
// Nothing comes back at the end of the pipe, on an error or after 60 s of silence, even if part of
// a line is held.
std::optional<std::string> RunningProgram::progressLine()
{
    for (;;) {
        const std::size_t end = progressRead_.find('\n');
        if (end != std::string::npos) {
            std::string line = progressRead_.substr(0, end);
            progressRead_.erase(0, end + 1);
            return line;
        }
        pollfd readable{progressFd_, POLLIN, 0};
        if (progressFd_ < 0 || ::poll(&readable, 1, 60'000) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::read(progressFd_, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        progressRead_.append(buffer, static_cast<std::size_t>(n));
    }
}

void RunningProgram::closeProgress()
{
    if (progressFd_ >= 0)
        ::close(progressFd_);
    progressFd_ = -1;
}

void RunningProgram::signal(int number) const
{
    ::kill(pid_, number);
}

ProgramResult RunningProgram::wait()
{
    ProgramResult result;
    // The deadline counts from this call, not from the program's start. A killed run reports
    // SIGKILL as its signal and a note in err.
    if (!readAll(outFd_, errFd_, result.out, result.err, std::chrono::steady_clock::now() + deadline_)) {
        ::kill(pid_, SIGKILL);
        result.err += "\n[the run did not end within " + std::to_string(deadline_.count()) + " ms and was killed]\n";
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The number may be reused once reaped, and the destructor kills only while it is positive.
    pid_ = -1;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options)
{
    return RunningProgram(arguments, options).wait();
}

} // namespace stukniecia::testing
