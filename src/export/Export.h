#pragma once

#include "ExportOptions.h"

namespace stukniecia {

// Draws one run without a window and writes it as frame files, a video or
// both. Quiet on success but for the seed it chose, when none was given;
// errors on stderr naming what failed and why. Returns the exit status:
// 0 done, 1 not done (the count refused, the seating jammed, an output that
// could not be written), 130 stopped by SIGINT or SIGTERM with what was
// written complete.
int exportRun(const ExportOptions& options);

} // namespace stukniecia
