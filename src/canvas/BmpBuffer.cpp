/*
 * Keeps a picture as BMP file bytes and brings them up to date from one snapshot to the next. A
 * snapshot that directly follows the encoded one has just its changed spans rewritten in place;
 * otherwise the whole picture is encoded. The serial and size of the last encoding decide which.
 */
#include "BmpBuffer.h"

#include "BmpFile.h"

#include <algorithm>

namespace stukniecia {

bool BmpBuffer::encode(const Snapshot& picture)
{
    if (!fitsBmp(picture.width(), picture.height())) {
        bytes_.clear();
        // Serial 0 means that no picture is held, so the next one that fits is encoded whole.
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
    bytes_.resize(bmpFileSize(picture.width(), picture.height()));
    const auto header = bmpHeader(picture.width(), picture.height());
    std::copy(header.begin(), header.end(), bytes_.begin());
    const auto width = static_cast<std::size_t>(picture.width());
    std::uint8_t* out = bytes_.data() + bmpHeaderBytes;
    for (int y = picture.height() - 1; y >= 0; --y, out += 4 * width)
        encodeBmpPixels(picture.row(y), width, out);
}

// Rows are stored bottom row first.
void BmpBuffer::encodeSpan(const Snapshot& picture, const RowSpan& span)
{
    // In a picture 4 wide and 10 high, row 0 is stored as row 9, so its pixel 1 lies 4 * (9 * 4 +
    // 1) = 148 bytes past the header.
    const auto storedRow = static_cast<std::size_t>(picture.height() - 1 - span.y);
    const std::size_t at = bmpHeaderBytes + 4 * (storedRow * static_cast<std::size_t>(picture.width()) + span.begin);
    encodeBmpPixels(picture.row(span.y) + span.begin, static_cast<std::size_t>(span.end - span.begin),
                    bytes_.data() + at);
}

} // namespace stukniecia
