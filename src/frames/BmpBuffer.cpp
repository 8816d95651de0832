#include "frames/BmpBuffer.h"

#include "frames/BmpFile.h"

namespace stukniecia {

bool BmpBuffer::encode(const Snapshot& picture)
{
    if (!fitsBmp(picture.width(), picture.height())) {
        bytes_.clear();
        trail_.forget();
        return false;
    }
    // The header follows from the size alone; a picture of a new size is
    // redone whole below.
    const std::uint64_t size = bmpFileSize(picture.width(), picture.height());
    if (bytes_.size() != size) {
        bytes_.resize(size);
        writeBmpHeader(picture.width(), picture.height(), bytes_.data());
    }
    trail_.follow(picture, [this, &picture](const RowSpan& span) { encodeSpan(picture, span); });
    return true;
}

// Rows are stored bottom row first.
void BmpBuffer::encodeSpan(const Snapshot& picture, const RowSpan& span)
{
    const auto storedRow = static_cast<std::size_t>(picture.height() - 1 - span.y);
    const std::size_t at = bmpHeaderBytes + 4 * (storedRow * static_cast<std::size_t>(picture.width()) + span.begin);
    encodeBmpPixels(picture.row(span.y) + span.begin, static_cast<std::size_t>(span.end - span.begin),
                    bytes_.data() + at);
}

} // namespace stukniecia
