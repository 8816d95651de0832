#pragma once

#include "ExportOptions.h"
#include "ExportOutput.h"
#include "RunDrawing.h"
#include "RunFrame.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace stukniecia {

// How far an export has come: frames made, of all the frames it makes, for
// the output furthest behind. `total` is 0 until the outputs are open.
struct ExportProgress {
    std::int64_t done = 0;
    std::int64_t total = 0;
};

// One export from start to end: the run seated and drawn, each tick's
// picture handed to every output in turn before the next is drawn, the
// outputs completed.
//
// One loop, with no threads of the outputs' own: a tick's drawing costs a
// few microseconds, and the encoders run threads of their own. Against
// each output on a thread fed through a queue of two pictures (5 pairs
// taking turns, a quiet 2-core machine; median of the paired ratios of the
// loop's time over the threads', with quartiles): `--video x.mp4` of 50
// guests 9.67 s against 9.58 s, 1.03 (0.98–1.06); `--frames` with `--video
// x.mp4` of 20 guests 2.67 s against 2.92 s, 0.91 (0.86–0.98).
class ExportRun {
public:
    enum class Ending { done, stopped, cancelled };

    // How a run that did not fail ended.
    struct Report {
        Ending ending = Ending::done;
        std::int32_t licznik = 0; // clinks drawn
        std::int64_t clinks = 0;  // of the whole run
    };

    // `options` with a seed and at least one output.
    explicit ExportRun(ExportOptions options);
    ~ExportRun();
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // Does the whole export on the calling thread. Throws SeatingJam, and
    // Failure for a count refused, an output that cannot be opened, or one
    // that failed on the way: the others are then completed up to that
    // picture, as a stop completes them, and the sentence says what was kept.
    Report work();

    // Ends the run after the picture being drawn; what was written is
    // completed, so that the video plays up to there. Any thread.
    void stop() { requestStop(StopKind::finish); }

    // Ends the run soon (within a frame's encoding) and completes nothing:
    // no video of it and no temporary file stays (frame files already
    // written stay, each whole). Wins over a stop. Any thread.
    void cancel() { requestStop(StopKind::discard); }

    // Any thread, at any time.
    ExportProgress progress() const;

private:
    enum class StopKind { none, finish, discard };

    void requestStop(StopKind kind);
    bool stopping() const { return stop_.load() != StopKind::none; }
    void checkVideoFormat() const;
    RunDrawing seat() const;
    void openOutputs(const RunDrawing& drawing);
    void draw(RunDrawing& drawing);
    void give(const RunFrame& frame);
    bool finishOutputs();
    void dropOutput(std::size_t index, std::string failure);
    void closeOutputs();
    std::string failureWithWhatWasKept() const;

    const ExportOptions options_;
    std::atomic<StopKind> stop_ = StopKind::none;
    std::atomic<bool> stopFlag_ = false; // stop_ != none, for the outputs' loops
    mutable std::mutex outputsMutex_;    // outputs_ against progress() from other threads
    std::vector<std::unique_ptr<ExportOutput>> outputs_;
    ExportProgress last_;                // once the outputs are gone
    std::optional<std::string> failure_; // of the output that failed first
    std::vector<std::string> kept_;      // what the others completed, once finished
};

} // namespace stukniecia
