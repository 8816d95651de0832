#pragma once

#include "export/ExportOptions.h"
#include "export/ExportOutput.h"
#include "export/RunFrame.h"
#include "render/RunDrawing.h"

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
// few microseconds (bench_tick --benchmark_filter=ClinkTickWithoutPaint:
// 2.8 µs of CPU at 1280 × 1024), and the encoders run threads of their own,
// so the export makes its .mp4 nearly as fast as its encoder alone does
// (bench_export_video --benchmark_filter=VideoAgainstEncoderAlone
// --video_guests=50 --pairs=9, the export's frames per second over the
// encoder's: 0.96, quartiles 0.91–0.99, 8 shared cores at load 16 to 23).
//
// Against each output on a thread fed through a queue of two pictures, as
// the export was up to e146085: the same command (seed 1) built at
// e146085^ and at e146085, each run timed whole, the two in turn, the
// median of the paired ratios of the loop's wall time over the threads'
// with the lowest and the highest. `--video x.mp4` of 50 guests 0.98
// (0.70–2.07, 15 pairs); `--frames` with `--video x.mp4` of 20 guests 1.14
// (0.38–1.47, 30 pairs); CPU time 0.99 and 1.00. Both on 8 cores shared
// with other builds and test runs, load 21 to 31; on a quiet 2-core
// machine, when the threads went, 1.03 (quartiles 0.98–1.06) and 0.91
// (0.86–0.98).
class ExportRun {
public:
    enum class Ending { done, stopped, cancelled };

    // How a run that did not fail ended.
    struct Report {
        Ending ending = Ending::done;
        std::int32_t licznik = 0; // clinks drawn
        std::int64_t clinks = 0;  // of the whole run
        std::string kept;         // of a stopped run: what is complete on disk, as the user is told it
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
    std::string whatWasKept() const;

    const ExportOptions options_;
    std::atomic<StopKind> stop_ = StopKind::none;
    std::atomic<bool> stopFlag_ = false; // stop_ != none, for the outputs' loops
    mutable std::mutex outputsMutex_;    // outputs_ against progress() from other threads
    std::vector<std::unique_ptr<ExportOutput>> outputs_;
    ExportProgress last_;                // once the outputs are gone
    std::optional<std::string> failure_; // of the output that failed first
    std::vector<std::string> kept_;      // what the outputs completed, once finished
};

} // namespace stukniecia
