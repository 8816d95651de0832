#include "BmpBuffer.h"

#include "BmpFile.h"

namespace stukniecia {

bool BmpBuffer::encode(const Snapshot& picture)
{
    if (!fitsBmp(picture.width(), picture.height())) {
        bytes_.clear();
        trail_.forget();
        return false;
    }
    switch (trail_.follow(picture)) {
    case PictureTrail::Step::same:
        break;
    case PictureTrail::Step::changed:
        picture.forEachChangedSpan([this, &picture](const RowSpan& span) { encodeSpan(picture, span); });
        break;
    case PictureTrail::Step::whole:
        encodeWhole(picture);
        break;
    }
    return true;
}

void BmpBuffer::encodeWhole(const Snapshot& picture)
{
    bytes_.clear();
    bytes_.reserve(bmpFileSize(picture.width(), picture.height()));
    writeBmp(picture, [this](const std::uint8_t* data, std::size_t size) {
        bytes_.insert(bytes_.end(), data, data + size);
        return true;
    });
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
