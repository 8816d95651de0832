#pragma once

#include "export/ExportOptions.h"
#include "export/ExportOutput.h"
#include "export/VideoEncoder.h"
#include "render/RunDrawing.h"

#include <atomic>
#include <string>

namespace stukniecia {

// The run as a video: the seated guests alone for a while, each clink for
// the run's pace (one frame at the least), then the final caption held for
// a while.
class VideoOutput : public ExportOutput {
public:
    // `stop` is looked at between the frames that repeat a picture, and by
    // a GIF's palette pass.
    VideoOutput(std::string path, const VideoFormat& format, const RunDrawing& drawing, const ExportOptions& options,
                const std::atomic<bool>& stop);

    // Frames showing the final caption: the hold at the frame rate, at least one.
    static std::int64_t holdFrames(double seconds, FrameRate fps);
    // Frames showing the seated guests before the first clink; none for 0 s.
    static std::int64_t leadFrames(double seconds, FrameRate fps);
    // Frames showing each clink: its pace at the frame rate, at least one.
    static std::int64_t clinkFrames(std::int32_t paceMs, FrameRate fps);

    std::int64_t total() const override { return lead_ + clinks_ * perClink_ + hold_; }
    std::int64_t done() const override { return done_.load(); }
    void take(const RunFrame& frame) override;
    void finish() override;
    std::string whatIsKept() const override;

private:
    std::string path_;
    std::int64_t lead_;
    std::int64_t clinks_;
    std::int64_t perClink_;
    std::int64_t hold_;
    const std::atomic<bool>& stop_;
    VideoEncoder encoder_;
    std::atomic<std::int64_t> done_ = 0;
    std::int32_t licznik_ = 0; // of the last picture taken
};

} // namespace stukniecia
