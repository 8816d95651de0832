#pragma once

#include "ExportOutput.h"
#include "FrameWriter.h"

#include <atomic>
#include <string>

namespace stukniecia {

// The run's frames as the window's saving writes them: <folder><N>/<k>.bmp
// for every clink k, the last one written again with the final caption.
class FrameFilesOutput : public ExportOutput {
public:
    FrameFilesOutput(std::string folderText, std::int32_t guests, std::int64_t clinks);

    std::int64_t total() const override { return clinks_ + 1; }
    std::int64_t done() const override { return done_.load(); }
    void take(const RunFrame& frame) override;
    void finish() override {}

private:
    std::string folderText_;
    std::int32_t guests_;
    std::int64_t clinks_;
    FrameWriter writer_;
    std::atomic<std::int64_t> done_ = 0;
};

} // namespace stukniecia
