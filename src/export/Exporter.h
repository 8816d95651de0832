/*
 * Draws a run on the calling thread, pushes each picture to one thread per output, and finishes
 * the outputs only once those threads are gone, giving an exit status.
 */
#pragma once

#include "ExportOptions.h"
#include "ExportOutput.h"
#include "OutputThread.h"
#include "ProgressLine.h"
#include "RunDrawing.h"
#include "StopSignals.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stukniecia {

// One export from start to end; exportRun() makes one and runs it.
class Exporter {
public:
    explicit Exporter(const ExportOptions& options);

    int run();

private:
    bool checkVideoFormat();
    std::uint64_t chooseSeed();
    std::optional<RunDrawing> seat(std::uint64_t seed);
    bool openOutputs(const RunDrawing& drawing);
    void draw(RunDrawing& drawing, std::vector<std::unique_ptr<OutputThread>>& threads);
    // Needs draw() to have closed the threads; keeps the first failure but still waits for the
    // others.
    std::optional<std::string> wait(std::vector<std::unique_ptr<OutputThread>>& threads);
    std::optional<std::string> finishOutputs();
    void showProgress();
    void tell(const std::string& message);

    // A reference, so the caller's options must outlive this object.
    const ExportOptions& options_;
    ProgressLine progress_;
    StopSignals stop_;
    std::vector<std::unique_ptr<ExportOutput>> outputs_;
};

} // namespace stukniecia
