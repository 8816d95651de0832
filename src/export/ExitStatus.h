#pragma once

namespace stukniecia {

// The program's exit statuses, as Unix tools have them.
enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,     // the run could not be made or written
    exitUsage = 2,       // the command line is wrong
    exitInterrupted = 130 // stopped by SIGINT or SIGTERM, 128 + SIGINT
};

} // namespace stukniecia
