#pragma once

#include "export/RunFrame.h"

#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace stukniecia {

// Where the export's pictures go: frame files or a video. Each output takes
// the run's pictures in order, on the run's thread, one output after the
// other; failures throw Failure with the sentence the user is shown.
class ExportOutput {
public:
    // `memoryFailure`: what the user is told when memory runs out while this
    // output works. Written ahead, since nothing can be allocated then.
    explicit ExportOutput(std::string memoryFailure) : memoryFailure_(std::move(memoryFailure)) {}
    virtual ~ExportOutput() = default;
    ExportOutput(const ExportOutput&) = delete;
    ExportOutput& operator=(const ExportOutput&) = delete;

    // The frames this output makes of the whole run, for the progress.
    virtual std::int64_t total() const = 0;

    // Of those, the frames made so far; read from any thread.
    virtual std::int64_t done() const = 0;

    virtual void take(const RunFrame& frame) = 0;

    // After the last picture taken, the run finished or stopped: completes
    // what was written. Not called after a failure or a cancel; the output's
    // destructor then removes what cannot be completed.
    virtual void finish() = 0;

    // After finish(), when the run was stopped or another output failed:
    // what this one holds, as the sentence the user is told ("Film x.mp4
    // zapisano do stuknięcia 16 z 435."); empty when it holds nothing.
    virtual std::string whatIsKept() const = 0;

    // The sentence for running out of memory, moved out (no allocation); once.
    std::string takeMemoryFailure() noexcept { return std::move(memoryFailure_); }

private:
    std::string memoryFailure_;
};

// Does `work` (`output` taking a picture, or finishing); the sentence the
// user is told when it throws, empty when it did not. Out of memory, even
// the words of an error may not be had: the output's own sentence for that
// was written ahead and is moved, not copied.
template <class Work>
std::optional<std::string> failureOf(ExportOutput& output, Work&& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return output.takeMemoryFailure();
    } catch (const std::exception& e) {
        try {
            return std::string(e.what());
        } catch (const std::bad_alloc&) {
            return output.takeMemoryFailure();
        }
    }
}

} // namespace stukniecia
