#pragma once

#include "PictureTrail.h"
#include "Snapshot.h"

#include <cstdint>

namespace stukniecia {

// Where a 4:2:0 picture lives: a full-size luma plane and two chroma planes
// of half the width and height, each row `stride` bytes from the next.
struct YuvPlanes {
    std::uint8_t* y = nullptr;
    int yStride = 0;
    std::uint8_t* u = nullptr;
    int uStride = 0;
    std::uint8_t* v = nullptr;
    int vStride = 0;
};

// Keeps a 4:2:0 picture in step with the run's pictures, in BT.709 colours
// and the limited (16–235) range players expect of H.264 and VP9. Each
// chroma sample is the mean of its 2×2 pixels (sited at their centre). 4:2:0
// needs even sides, so an odd side is padded by repeating the last column or
// row.
//
// Frames of a run differ by a line and a caption: when a picture says what
// changed since the one converted last, only those spans are converted
// again, which keeps the converter from competing with the encoder for the
// processor. The planes must then still hold that last picture.
class Yuv420Converter {
public:
    // The side rounded up to even.
    static int paddedSide(int side) { return side + (side & 1); }

    void convert(const Snapshot& picture, const YuvPlanes& planes);

private:
    void convertWhole(const Snapshot& picture, const YuvPlanes& planes) const;
    void convertSpan(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const;
    void convertLuma(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const;
    void convertChroma(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const;

    PictureTrail trail_; // the picture the planes hold
};

} // namespace stukniecia
