#pragma once

#include "ExportJob.h"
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

// One export from start to end: the run seated and drawn, each tick's
// picture handed to every output in turn before the next is drawn, the
// outputs completed. The command line (Export.h) and the window's jobs both
// run exports through this class.
//
// One loop, with no threads of the outputs' own: a tick's drawing costs a
// few microseconds, and the encoders run threads of their own. Against
// each output on a thread fed through a queue of two pictures (5 pairs
// taking turns, a quiet 2-core machine; median of the paired ratios of the
// loop's time over the threads', with quartiles): `--video x.mp4` of 50
// guests 9.67 s against 9.58 s, 1.03 (0.98–1.06); `--frames` with `--video
// x.mp4` of 20 guests 2.67 s against 2.92 s, 0.91 (0.86–0.98).
class ExportRun : public ExportJob {
public:
    // How a run ended, with what the user is told.
    struct Report {
        enum class Kind { done, stopped, cancelled, failed };

        Kind kind = Kind::done;
        std::string failure;    // the sentence, when failed
        struct Jam {
            std::int32_t seated = 0;
            std::int32_t count = 0;
        };
        std::optional<Jam> jam; // failed because the seating jammed
        std::int32_t licznik = 0; // clinks drawn
        std::int64_t clinks = 0;  // of the whole run
    };

    // `options` with a seed and at least one output.
    explicit ExportRun(ExportOptions options);
    ~ExportRun() override;

    // Does the whole export on the calling thread.
    Report work();

    // Ends the run after the picture being drawn; what was written is
    // completed, so that the video plays up to there. Any thread.
    void stop() { requestStop(StopKind::finish); }

    ExportJobResult run() override;
    ExportProgress progress() const override;
    void cancel() override { requestStop(StopKind::discard); }

private:
    enum class StopKind { none, finish, discard };

    void requestStop(StopKind kind);
    bool stopping() const { return stop_.load() != StopKind::none; }
    std::optional<std::string> checkVideoFormat() const;
    bool seat(std::optional<RunDrawing>& drawing, Report& report) const;
    std::optional<std::string> openOutputs(const RunDrawing& drawing);
    std::optional<std::string> draw(RunDrawing& drawing);
    std::optional<std::string> give(const RunFrame& frame);
    std::optional<std::string> finishOutputs(bool& finished);
    void closeOutputs();

    const ExportOptions options_;
    std::atomic<StopKind> stop_ = StopKind::none;
    std::atomic<bool> stopFlag_ = false; // stop_ != none, for the outputs' loops
    mutable std::mutex outputsMutex_;    // outputs_ against progress() from other threads
    std::vector<std::unique_ptr<ExportOutput>> outputs_;
    ExportProgress last_;                // once the outputs are gone
};

} // namespace stukniecia
