#pragma once

namespace stukniecia {

// The program's exit statuses, as Unix tools have them.
enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,      // the run could not be made or written
    exitUsage = 2,        // the command line is wrong
    exitInterrupted = 130, // stopped by SIGINT, 128 + 2
    exitTerminated = 143   // stopped by SIGTERM, 128 + 15
};

} // namespace stukniecia
