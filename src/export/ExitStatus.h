#pragma once

#include <signal.h>

namespace stukniecia {

// The exit statuses of both programs, the window's and the export's, as
// Unix tools have them: a stop by a signal is 128 + its number, as a shell
// reports a program that signal ended. `stukniecia --help` lists them, and
// so does the README.
enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,                  // the run could not be made or written, no display
    exitUsage = 2,                    // the command line is wrong
    exitInterrupted = 128 + SIGINT,   // 130: stopped by SIGINT (Ctrl-C)
    exitCancelled = 128 + SIGUSR1,    // 138: the export cancelled: nothing of its video stays
    exitReaderGone = 128 + SIGPIPE,   // 141: the export's --progress-fd took no more lines (its reader gone): stopped
    exitTerminated = 128 + SIGTERM    // 143: stopped by SIGTERM
};

// The status of a program that `signal` stopped.
constexpr int exitStatusFor(int signal)
{
    return 128 + signal;
}

} // namespace stukniecia
