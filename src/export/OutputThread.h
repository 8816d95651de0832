#pragma once

#include "BoundedQueue.h"
#include "ExportOutput.h"
#include "RunFrame.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace stukniecia {

// Runs one output on a thread of its own, fed through a short queue, so
// that drawing the next picture overlaps with writing or encoding this one.
// The queue holds a few pictures at most: they are shared, never copied.
//
// What it buys over one loop that draws, writes and encodes in turn
// (bench_export ThreadsAgainstOneLoop, the same outputs both ways, the
// sides taking turns, 5 pairs, 2 cores shared with other builds, load 5
// to 8): `--video x.mp4` of 50 guests 15.5 s against 20.2 s, median of
// the paired ratios 1.48 (quartiles 1.09–1.59); `--frames` and `--video`
// of 20 guests 4.5 s against 5.5 s, 1.27 (1.14–1.29).
class OutputThread {
public:
    static constexpr std::size_t queueCapacity = 2;

    explicit OutputThread(ExportOutput& output);
    ~OutputThread();
    OutputThread(const OutputThread&) = delete;
    OutputThread& operator=(const OutputThread&) = delete;

    // Waits while the queue is full. False once the output has failed or
    // the thread was abandoned.
    bool push(RunFrame frame);

    // No more pictures: the thread takes those queued, then ends.
    void close();

    // No more pictures, and those queued are dropped: the thread ends after
    // the one it is taking.
    void abandon();

    // Waits up to `timeout` for the thread to end; true when it has.
    bool waitFor(std::chrono::milliseconds timeout);

    // Why the output stopped taking pictures, moved out; only once waitFor
    // is true. Empty when it did not fail.
    std::optional<std::string> takeFailure();

private:
    void run() noexcept;

    ExportOutput& output_;
    BoundedQueue<RunFrame> queue_{queueCapacity};
    std::optional<std::string> failure_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_; // last: starts once the rest is made
};

} // namespace stukniecia
