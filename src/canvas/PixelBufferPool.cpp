/*
 * Lends pixel buffers out as shared read-only pointers and counts their holders, so that a buffer
 * is drawn on again only once nobody reads it. handOver adds a holder, letGo takes it off when the
 * last copy of that pointer goes, and reuse picks among the free buffers. One mutex guards the
 * list, the counts, the serials and the retired marks.
 */
#include "canvas/PixelBufferPool.h"

#include <algorithm>
#include <cassert>

namespace stukniecia {

PixelBufferPool::Buffer& PixelBufferPool::add(std::vector<Pixel> pixels)
{
    auto buffer = std::make_unique<Buffer>();
    buffer->pixels = std::move(pixels);
    const std::lock_guard lock(mutex_);
    buffers_.push_back(std::move(buffer));
    // The list holds pointers to buffers, so this reference stays valid as the list grows.
    return *buffers_.back();
}

std::shared_ptr<const std::vector<Pixel>> PixelBufferPool::handOver(const std::shared_ptr<PixelBufferPool>& self,
                                                                    Buffer& buffer, std::uint64_t serial)
{
    {
        const std::lock_guard lock(self->mutex_);
        assert(!buffer.retired && "a retired buffer is never drawn on or handed over");
        ++buffer.holders;
        buffer.serial = serial;
    }
    // Should making the owner fail, shared_ptr calls the deleter, which
    // takes the holder off again.
    const std::shared_ptr<Buffer> owner(&buffer, [pool = self](Buffer* b) { pool->letGo(b); });
    // Points at the pixels but shares owner's count, so copies together make one holder.
    return {owner, &buffer.pixels};
}

bool PixelBufferPool::held(const Buffer& buffer) const
{
    const std::lock_guard lock(mutex_);
    return buffer.holders > 0;
}

PixelBufferPool::Buffer* PixelBufferPool::reuse(const Buffer* except)
{
    const auto isFree = [except](const std::unique_ptr<Buffer>& b) {
        return b.get() != except && b->holders == 0 && !b->retired;
    };
    const std::lock_guard lock(mutex_);
    Buffer* newest = nullptr;
    for (const auto& buffer : buffers_)
        if (isFree(buffer) && (!newest || buffer->serial > newest->serial))
            newest = buffer.get();
    // With free serials 4 and 7, 7 is returned and 4 is freed; except, held and retired buffers
    // stay. Null means that none was free.
    std::erase_if(buffers_, [&](const auto& b) { return isFree(b) && b.get() != newest; });
    return newest;
}

void PixelBufferPool::retireAll()
{
    const std::lock_guard lock(mutex_);
    // Free buffers go at once; held ones are marked, and letGo erases them with their last holder.
    std::erase_if(buffers_, [](const auto& b) { return b->holders == 0; });
    for (const auto& buffer : buffers_)
        buffer->retired = true;
}

void PixelBufferPool::letGo(Buffer* buffer)
{
    const std::lock_guard lock(mutex_);
    assert(buffer->holders > 0);
    if (--buffer->holders == 0 && buffer->retired)
        std::erase_if(buffers_, [buffer](const auto& b) { return b.get() == buffer; });
}

} // namespace stukniecia
