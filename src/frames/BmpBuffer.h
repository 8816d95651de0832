#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Snapshot.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stukniecia {

// A whole BMP file in memory, kept for the picture encoded last. Frames of
// one simulation differ only by a line and a caption, so when the next
// picture says what changed since this one, only those spans are encoded
// again and a frame costs little more than writing its bytes.
class BmpBuffer {
public:
    // Brings the file to `picture`. False, and empty, when the picture is
    // too large for the format.
    bool encode(const Snapshot& picture);

    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

private:
    void encodeSpan(const Snapshot& picture, const RowSpan& span);

    std::vector<std::uint8_t> bytes_;
    PictureTrail trail_; // the picture bytes_ holds
};

} // namespace stukniecia
