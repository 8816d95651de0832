#include "BmpBuffer.h"

#include "BmpFile.h"

namespace stukniecia {

bool BmpBuffer::encode(const Snapshot& picture)
{
    if (!fitsBmp(picture.width(), picture.height())) {
        bytes_.clear();
        serial_ = 0;
        return false;
    }
    if (serial_ != 0 && picture.serial() == serial_)
        return true;
    if (follows(picture)) {
        for (const RowSpan& span : picture.changes()->spans)
            encodeSpan(picture, span);
    } else {
        encodeWhole(picture);
    }
    serial_ = picture.serial();
    width_ = picture.width();
    height_ = picture.height();
    return true;
}

bool BmpBuffer::follows(const Snapshot& picture) const
{
    return serial_ != 0 && picture.changes() && picture.changes()->since == serial_ && picture.width() == width_ &&
           picture.height() == height_;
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
