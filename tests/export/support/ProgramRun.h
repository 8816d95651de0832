#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace stukniecia::testing {

// The program as a user runs it: a child process with no display, its
// output read back.
struct ProgramResult {
    int exitCode = -1;  // -1 when it was killed by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

struct ProgramOptions {
    std::string program;                    // the built program when empty
    std::string workingDirectory;           // the test's own when empty
    std::optional<long long> fileSizeLimit; // RLIMIT_FSIZE in bytes
    std::vector<std::string> environment;   // NAME=value added to the usual
    std::vector<std::string> unset;         // NAMEs taken out of the usual
    bool stderrTerminal = false;            // stderr a pseudo-terminal, as in a shell
    std::vector<int> ignoredSignals;        // started with these ignored, as `trap '' INT` does
    std::vector<int> closedFds;             // started with these closed, as `5>&-` does
    std::vector<int> readOnlyFds;           // started with these open for reading only, as `5</dev/null` does
    // Started with a pipe's writing end as this descriptor; its reading end
    // is progressFd(). Filled before the start, and so never with room for
    // a line, when progressPipeFull.
    std::optional<int> progressPipe;
    bool progressPipeFull = false;
    // How long wait() lets it run; nine tenths of the test's own timeout
    // when empty.
    std::optional<std::chrono::milliseconds> deadline;
};

// The built program, named by the build.
const std::string& programPath();

// The export's own program beside it, which the program becomes for an
// export and the window runs.
std::string exportProgramBeside();

ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options = {});

// Started in the background, for a test that signals it.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& arguments, const ProgramOptions& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const;
    // The reading end of ProgramOptions::progressPipe; -1 without one, or once closed.
    int progressFd() const { return progressFd_; }
    // The next line there, without its "\n"; none when the pipe ends or
    // nothing comes for a minute.
    std::optional<std::string> progressLine();
    void closeProgress();
    // Waits for the end and reads what the program wrote; a run that has
    // not ended a little before the test's own timeout is killed, and says
    // so on its stderr.
    ProgramResult wait();

private:
    pid_t pid_ = -1;
    std::chrono::milliseconds deadline_;
    int outFd_ = -1;
    int errFd_ = -1;
    int progressFd_ = -1;
    std::string progressRead_;
};

} // namespace stukniecia::testing
