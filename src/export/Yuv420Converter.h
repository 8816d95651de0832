#pragma once

#include "canvas/PictureTrail.h"
#include "canvas/Snapshot.h"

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

// Keeps a 4:2:0 picture of twice the run's pictures' sides in step with
// them, in BT.709 colours and the limited (16–235) range players expect of
// H.264 and VP9. Each picture pixel becomes four equal luma samples and one
// chroma sample of its own colour (sited at their centre, the pixel's own):
// a one-pixel line keeps its colour, where 4:2:0 at the picture's size
// would mix it with its neighbours' into one colour per 2×2 pixels. Every
// common browser plays 4:2:0, which 4:4:4 cannot say; the encoders spend
// little on the doubled luma, which repeats itself.
//
// Frames of a run differ by a line and a caption: when a picture says what
// changed since the one converted last, only those spans are converted
// again (each to its two rows of luma and its row of chroma), which keeps
// the converter from competing with the encoder for the processor. The
// planes must then still hold that last picture.
//
// Why not libswscale, which the tests hold these colours against (told to
// double the picture with SWS_POINT): on the pictures of a 50-guest run
// (bench_converter --benchmark_filter=ConverterAgainstSwscale, the sides
// taking turns per picture, 13 pairs, medians of the paired ratios with
// quartiles, 8 cores shared with other work) this takes 34 µs a picture;
// libswscale 4,160 µs whole, 124× (121–129); 2,550 µs on the band of rows
// the changes touch, 72× (70–83); 268 µs span by span (each changed span by
// a context of its width), 8.1× (7.8–8.2); against libx264's 17 ms a
// doubled frame (bench_export_video).
class Yuv420Converter {
public:
    // Each side of the video's frames is this many times the picture's.
    static constexpr int scale = 2;

    void convert(const Snapshot& picture, const YuvPlanes& planes);

private:
    void convertSpan(const Snapshot& picture, const YuvPlanes& planes, const RowSpan& span) const;

    PictureTrail trail_; // the picture the planes hold
};

} // namespace stukniecia
