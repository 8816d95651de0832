#pragma once

#include <cstdint>
#include <string>

namespace stukniecia {

// How far an export has come: frames made, of all the frames it makes, for
// the output furthest behind. `total` is 0 until the outputs are open.
struct ExportProgress {
    std::int64_t done = 0;
    std::int64_t total = 0;
};

struct ExportJobResult {
    enum class Outcome { done, cancelled, failed };

    Outcome outcome = Outcome::done;
    std::string failure; // when failed: the sentence the user is shown, naming the path and the reason
};

// One export run inside the caller's process, with the command line's code
// and settings: the same options give the same files as `stukniecia --video`
// or `--frames` would. Made by the export module (ExportModuleLoader.h).
//
// run() does the whole work on the thread that calls it, and lowers that
// thread's scheduling priority (and so that of the encoder's threads, which
// it starts) so that a window beside it keeps its pace: call it on a thread
// of its own, once. progress() and cancel() may be called from any thread
// at any time, also before run() or after it returned.
class ExportJob {
public:
    virtual ~ExportJob() = default;

    virtual ExportJobResult run() = 0;

    virtual ExportProgress progress() const = 0;

    // Ends the run soon (within a frame's encoding); run() then returns
    // cancelled, and no video of it and no temporary file is left on disk
    // (an older file at the path stays as it was; frame files already
    // written stay, each whole). Too late, once the video is complete: run()
    // returns done.
    virtual void cancel() = 0;
};

} // namespace stukniecia
