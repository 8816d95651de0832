#pragma once

#include "export/ExportOutput.h"
#include "frames/FrameWriter.h"
#include "render/RunDrawing.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace stukniecia {

// The run's frames as the window's saving writes them: <folder><N>/<k>.bmp
// for every clink k, the last one written again with the final caption. No
// frame for the seated guests alone: the window writes none either.
class FrameFilesOutput : public ExportOutput {
public:
    // Refuses (Failure) a run whose files need more room than the
    // folder's file system has free, before anything is written.
    FrameFilesOutput(std::string folderText, const RunDrawing& drawing);

    std::int64_t total() const override { return clinks_ + 1; }
    std::int64_t done() const override { return done_.load(); }
    void take(const RunFrame& frame) override;
    void finish() override {}
    std::string whatIsKept() const override;

private:
    void checkRoom(int width, int height) const;

    std::string folderText_;
    std::int32_t guests_;
    std::int64_t clinks_;
    FrameWriter writer_;
    std::atomic<std::int64_t> done_ = 0;
    std::int32_t written_ = 0; // the last clink whose frame was written
};

} // namespace stukniecia
