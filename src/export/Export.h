#pragma once

#include "export/ExportOptions.h"

namespace stukniecia {

// The command line's export: draws one run without a window and writes it
// as frame files, a video or both. Quiet on success but for the seed it
// chose, when none was given; a progress line when stderr is a terminal;
// errors on stderr naming what failed and why. SIGINT or SIGTERM stops the
// run and completes what was written (the video plays up to there); a
// second one while that is being done leaves at once, with only complete
// files on disk. A --progress-fd that is not open for writing is refused
// before any work; one whose reader goes away stops the run as a stop
// signal does. Returns the exit status (ExitStatus.h).
int exportRun(const ExportOptions& options);

} // namespace stukniecia
