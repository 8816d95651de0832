#include "canvas/Bitmap.h"
#include "export/FfmpegHandles.h"
#include "export/GifPalette.h"
#include "export/PaletteConverter.h"
#include "export/VideoCodec.h"
#include "export/VideoFormat.h"
#include "render/RunDrawing.h"

#include "tests/support/SpanWrite.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace stukniecia {
namespace {

constexpr int width = 48;
constexpr int height = 16;
constexpr Pixel white = 0xFFFFFFFF;
constexpr Pixel black = 0xFF000000;

// 300 colours besides white and black: more than a GIF's palette holds.
std::vector<Pixel> manyColours()
{
    std::vector<Pixel> colours;
    for (Pixel i = 0; i < 300; ++i)
        colours.push_back(0xFF000000u | (0x010203u * (i + 1) % 0xFFFFFF));
    return colours;
}

// Where an image block of a packet lies on the canvas.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

Box imageBox(const std::vector<std::uint8_t>& packet)
{
    std::size_t i = 0;
    if (packet.size() >= 13 && std::string(packet.begin(), packet.begin() + 6) == "GIF89a")
        i = 13 + ((packet[10] & 0x80) ? 3 * (std::size_t{2} << (packet[10] & 7)) : 0);
    while (i + 9 < packet.size()) {
        if (packet[i] == 0x2C) {
            const auto word = [&](std::size_t at) { return packet[at] | packet[at + 1] << 8; };
            return {word(i + 1), word(i + 3), word(i + 5), word(i + 7)};
        }
        if (packet[i] != 0x21)
            break;
        for (i += 2; i < packet.size() && packet[i] != 0; i += packet[i] + 1) {
        }
        ++i;
    }
    ADD_FAILURE() << "no image in the packet";
    return {};
}

// Pictures through the export's converter and FFmpeg's GIF encoder, opened
// as the export opens it, and back through FFmpeg's GIF decoder.
class GifRoundTrip {
public:
    explicit GifRoundTrip(const GifPalette& palette)
        : converter_(palette), frame_(av_frame_alloc()), packet_(av_packet_alloc())
    {
        encoder_ = openVideoCodec(*videoFormatFor("x.gif"), width, height, FrameRate{10, 1}, false, "GIF");
        frame_->format = AV_PIX_FMT_PAL8;
        frame_->width = width;
        frame_->height = height;
        EXPECT_EQ(av_frame_get_buffer(frame_.get(), 0), 0);
    }

    struct Encoded {
        bool ownPalette = false;
        Box box;
        std::uint8_t index = 0;   // at the pixel asked for
        std::uint32_t colour = 0; // of that index in the frame's palette
    };

    // The frame made of `picture`, and what index (x, y) got.
    Encoded add(const Snapshot& picture, int x = 0, int y = 0)
    {
        EXPECT_EQ(av_frame_make_writable(frame_.get()), 0);
        auto* palette = reinterpret_cast<std::uint32_t*>(frame_->data[1]);
        Encoded encoded;
        encoded.ownPalette = converter_.convert(picture, frame_->data[0], frame_->linesize[0], palette);
        encoded.index = frame_->data[0][y * frame_->linesize[0] + x];
        encoded.colour = palette[encoded.index];
        frame_->pts = static_cast<std::int64_t>(packets_.size()) * 10;
        EXPECT_EQ(avcodec_send_frame(encoder_.get(), frame_.get()), 0);
        while (avcodec_receive_packet(encoder_.get(), packet_.get()) == 0) {
            packets_.emplace_back(packet_->data, packet_->data + packet_->size);
            av_packet_unref(packet_.get());
        }
        EXPECT_FALSE(packets_.empty());
        encoded.box = imageBox(packets_.back());
        pictures_.push_back(picture);
        return encoded;
    }

    // Each frame decoded against its picture: the frames that differ.
    std::vector<std::string> wrongFrames()
    {
        std::vector<std::string> wrong;
        const AVCodec* gif = avcodec_find_decoder(AV_CODEC_ID_GIF);
        CodecContextPtr decoder(avcodec_alloc_context3(gif));
        if (!decoder || avcodec_open2(decoder.get(), gif, nullptr) < 0)
            return {"no decoder"};
        FramePtr decoded(av_frame_alloc());
        PacketPtr packet(av_packet_alloc());
        for (std::size_t f = 0; f < packets_.size(); ++f) {
            if (av_new_packet(packet.get(), static_cast<int>(packets_[f].size())) < 0)
                return {"no memory"};
            std::copy(packets_[f].begin(), packets_[f].end(), packet->data);
            const bool sent = avcodec_send_packet(decoder.get(), packet.get()) >= 0;
            av_packet_unref(packet.get());
            if (!sent || avcodec_receive_frame(decoder.get(), decoded.get()) < 0) {
                wrong.push_back("frame " + std::to_string(f) + " does not decode");
                continue;
            }
            const Snapshot& picture = pictures_[f];
            for (int y = 0; y < height && wrong.size() == 0; ++y) {
                const auto* row = reinterpret_cast<const Pixel*>(decoded->data[0] + y * decoded->linesize[0]);
                for (int x = 0; x < width; ++x) {
                    if (((row[x] ^ picture.pixel(x, y)) & 0xFFFFFF) != 0) {
                        wrong.push_back("frame " + std::to_string(f) + " at " + std::to_string(x) + "," +
                                        std::to_string(y));
                        break;
                    }
                }
            }
            av_frame_unref(decoded.get());
        }
        return wrong;
    }

private:
    PaletteConverter converter_;
    CodecContextPtr encoder_;
    FramePtr frame_;
    PacketPtr packet_;
    std::vector<std::vector<std::uint8_t>> packets_;
    std::vector<Snapshot> pictures_;
};

void put(Bitmap& bitmap, int x, int y, Pixel colour)
{
    *testing::writableSpan(bitmap, y, x, x + 1) = colour;
}

// A frame whose colours the run's palette has keeps it, and the encoder
// stores only the box of what changed; a colour it lacks gets the frame a
// palette of its own, canvas-wide, transparent where nothing changed. Back
// with the run's palette, the encoder's differencing is back too.
TEST(GifFrames, KeepTheRunsPaletteWhereItServes)
{
    const std::vector<Pixel> colours = manyColours();
    const GifPalette palette({white, black}, colours);
    ASSERT_FALSE(palette.holdsRun());
    const Pixel kept = colours.front();
    const Pixel lacking = colours.back();
    ASSERT_GE(palette.find(kept), 0);
    ASSERT_LT(palette.find(lacking), 0);

    GifRoundTrip gif(palette);
    Bitmap bitmap;
    bitmap.setSize(width, height, white);
    EXPECT_FALSE(gif.add(bitmap.snapshot()).ownPalette);
    put(bitmap, 5, 3, kept);
    const auto withRunPalette = gif.add(bitmap.snapshot());
    EXPECT_FALSE(withRunPalette.ownPalette);
    EXPECT_EQ(withRunPalette.box.width * withRunPalette.box.height, 1);
    put(bitmap, 20, 9, lacking);
    const auto withOwnPalette = gif.add(bitmap.snapshot(), 20, 9);
    EXPECT_TRUE(withOwnPalette.ownPalette);
    EXPECT_EQ(withOwnPalette.colour, lacking);
    EXPECT_EQ(withOwnPalette.box.width, width);
    put(bitmap, 30, 12, black);
    const auto back = gif.add(bitmap.snapshot());
    EXPECT_FALSE(back.ownPalette);
    EXPECT_EQ(back.box.width * back.box.height, 1);
    EXPECT_FALSE(gif.add(bitmap.snapshot()).ownPalette); // the same picture again
    EXPECT_EQ(gif.wrongFrames(), std::vector<std::string>{});
}

// An entry a frame's own palette lent to another colour stays in the
// indices the encoder compares the next frame with: a pixel that changes to
// the run's colour of that entry has the same index as before, which the
// encoder would take for unchanged.
TEST(GifFrames, AChangeBackToALentEntrysColourIsShown)
{
    const std::vector<Pixel> colours = manyColours();
    const GifPalette palette({white, black}, colours);
    GifRoundTrip gif(palette);
    Bitmap bitmap;
    bitmap.setSize(width, height, white);
    gif.add(bitmap.snapshot());
    put(bitmap, 7, 4, colours.back());
    const auto lent = gif.add(bitmap.snapshot(), 7, 4);
    ASSERT_TRUE(lent.ownPalette);
    const Pixel runsColour = palette.entries()[lent.index];
    ASSERT_NE(runsColour & 0xFFFFFF, colours.back() & 0xFFFFFF);
    put(bitmap, 7, 4, runsColour);
    gif.add(bitmap.snapshot());
    EXPECT_EQ(gif.wrongFrames(), std::vector<std::string>{});
}

// Pictures that change a few pixels at a time: to colours the run's
// palette lacks, to white or black, and mostly to the colours of the
// entries lent first, so that lent entries meet their own colours again.
// Every frame decodes to its picture, whichever palette it gets.
TEST(GifFrames, EveryFrameDecodesToItsPicture)
{
    const std::vector<Pixel> colours = manyColours();
    const GifPalette palette({white, black}, colours);
    const std::size_t kept = 252; // besides white and black
    ASSERT_GE(palette.find(colours[kept - 1]), 0);
    ASSERT_LT(palette.find(colours[kept]), 0);
    GifRoundTrip gif(palette);
    Bitmap bitmap;
    bitmap.setSize(width, height, white);
    gif.add(bitmap.snapshot());
    std::uint32_t state = 11;
    const auto below = [&state](std::size_t n) {
        state = state * 1103515245u + 12345u;
        return static_cast<std::size_t>((state >> 16) % n);
    };
    const auto anyColour = [&]() {
        switch (below(4)) {
        case 0:
            return colours[kept + below(colours.size() - kept)];
        case 1:
            return below(2) ? white : black;
        default:
            return colours[kept - 1 - below(8)];
        }
    };
    int own = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (std::size_t changes = 1 + below(6); changes > 0; --changes)
            put(bitmap, static_cast<int>(below(8)), static_cast<int>(below(height)), anyColour());
        own += gif.add(bitmap.snapshot()).ownPalette;
    }
    EXPECT_GT(own, 0);
    EXPECT_LT(own, 300);
    EXPECT_EQ(gif.wrongFrames(), std::vector<std::string>{});
}

// A run that fits has one palette for every frame, each colour its own
// entry, and one entry left transparent for the encoder.
TEST(GifPalette, HoldsARunThatFitsWhole)
{
    std::vector<Pixel> colours = manyColours();
    colours.resize(253);
    const GifPalette palette({white, black}, colours);
    EXPECT_TRUE(palette.holdsRun());
    EXPECT_EQ(palette.spare(), -1);
    const auto transparentEntries = [](const GifPalette& p) {
        return std::count_if(p.entries().begin(), p.entries().end(), [](std::uint32_t e) { return e >> 24 == 0; });
    };
    EXPECT_EQ(transparentEntries(palette), 1);
    for (const Pixel colour : colours) {
        const int i = palette.find(colour);
        ASSERT_GE(i, 0);
        EXPECT_EQ(palette.entries()[static_cast<std::size_t>(i)], colour);
    }
    colours.push_back(0xFF123456);
    EXPECT_EQ(transparentEntries(GifPalette({white, black}, colours)), 0); // 256 colours: none left
}

// A stop asked for before the palette's pass: the pass draws no tick, and
// the palette is the seated guests' picture's alone, which is what a run
// stopped before its first clink shows. (A whole pass of 30 guests adds the
// captions' greys, more than a palette holds.)
TEST(GifPalette, OfARunStoppedBeforeItsPassHoldsTheFirstPicturesColours)
{
    const std::atomic<bool> stop = true;
    const GifPalette stopped = GifPalette::forRun(30, 7, {}, stop);
    const RunDrawing drawing(30, 7);
    std::vector<Pixel> seated{white, black};
    for (const RMan& man : drawing.scene().mans)
        seated.push_back(toPixel(static_cast<TColor>(man.color)));
    EXPECT_TRUE(stopped.holdsRun());
    EXPECT_EQ(stopped.entries(), GifPalette(seated, {}).entries());
}

// A run started where another left its colours (the outline of that run's
// last line, the background of a start before its first tick): every pixel
// of every picture it shows has an entry of the run's palette, those two
// colours included.
TEST(GifPalette, OfARunFromAnotherRunsColoursHoldsEveryPixel)
{
    const StartColours start{0x00A0B0, 0x003C2D};
    const std::atomic<bool> stop = false;
    const GifPalette palette = GifPalette::forRun(5, 3, start, stop);
    ASSERT_TRUE(palette.holdsRun());
    RunDrawing drawing(5, 3, start);
    for (bool final = false; !final; final = drawing.drawTick()) {
        const Snapshot& picture = drawing.picture();
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                ASSERT_GE(palette.find(picture.pixel(x, y) | 0xFF000000u), 0)
                    << "tick " << drawing.licznik() << " at " << x << "," << y;
    }
}

} // namespace
} // namespace stukniecia
