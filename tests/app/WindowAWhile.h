#pragma once

#include "tests/export/support/ProgramRun.h"

#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

namespace stukniecia::testing {

struct WindowAWhile {
    bool stayed = false; // still running when looked at
    ProgramResult result;
};

// The window started with `options` and left a while, `signal` sent to it
// meanwhile (0 none); then ended by `end`. Whether it was still there.
inline WindowAWhile runWindowAWhile(const ProgramOptions& options, int signal = 0, int end = SIGTERM)
{
    RunningProgram program({}, options);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (signal) {
        program.signal(signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    int status = 0;
    WindowAWhile run;
    run.stayed = ::waitpid(program.pid(), &status, WNOHANG) == 0;
    if (run.stayed)
        program.signal(end);
    run.result = program.wait();
    return run;
}

} // namespace stukniecia::testing
