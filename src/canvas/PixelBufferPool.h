#pragma once

#include "canvas/Pixel.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace stukniecia {

// The storage of one bitmap's pictures: the buffer it draws on, the buffers
// snapshots hold, and the one let go last, kept for reuse.
//
// A snapshot holds its buffer through a shared_ptr whose deleter gives it
// back here. So a buffer is free exactly when shared_ptr has seen the last
// holder, on whatever thread, let go of it; the deleter marks it under the
// mutex, which orders every read the holders made before the bitmap's next
// write to it. Only the bitmap hands buffers out, so a buffer it finds free
// stays free until it hands that buffer out again.
class PixelBufferPool {
public:
    struct Buffer {
        std::vector<Pixel> pixels;
        std::uint64_t serial = 0; // the hand-over whose picture it holds, while nobody draws on it
        int holders = 0;          // hand-overs still held
        bool retired = false;     // of an earlier size: freed when let go
    };

    // A new buffer of these pixels; the pool owns it.
    Buffer& add(std::vector<Pixel> pixels);

    // The pixels of a hand-over of `buffer`, marked as the picture of
    // `serial`. The pool must be `self`.
    static std::shared_ptr<const std::vector<Pixel>> handOver(const std::shared_ptr<PixelBufferPool>& self,
                                                              Buffer& buffer, std::uint64_t serial);

    bool held(const Buffer& buffer) const;

    // The buffer nobody holds now that was handed over last, but `except`;
    // every other free one is freed. Null when there is none.
    Buffer* reuse(const Buffer* except);

    // Frees every buffer nobody holds, and marks the others to be freed
    // when let go: the bitmap changed size or is gone.
    void retireAll();

private:
    void letGo(Buffer* buffer);

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

} // namespace stukniecia
