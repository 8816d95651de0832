#pragma once

#include "RunFrame.h"

#include <cstdint>

namespace stukniecia {

// Where the export's pictures go: frame files or a video. Each output takes
// the run's pictures in order on a thread of its own; failures throw
// ExportError with the sentence the user is shown.
class ExportOutput {
public:
    virtual ~ExportOutput() = default;

    // The frames this output makes of the whole run, for the progress line.
    virtual std::int64_t total() const = 0;

    // Of those, the frames made so far; read from any thread.
    virtual std::int64_t done() const = 0;

    virtual void take(const RunFrame& frame) = 0;

    // After the last picture taken, the run finished or stopped: completes
    // what was written. Not called after a failure; the output's destructor
    // then removes what cannot be completed.
    virtual void finish() = 0;
};

} // namespace stukniecia
