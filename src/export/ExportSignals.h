#pragma once

#include <signal.h>

namespace stukniecia {

// What the window tells the export it runs, by signal. Always taken by the
// export, even when it was started with the stop signals ignored, since it
// is the window's own word to it.

// Leave nothing unfinished on disk: no video of the run, as "Anuluj" asks.
// The export ends with exitCancelled.
constexpr int cancelSignal = SIGUSR1;

} // namespace stukniecia
