#include "Failure.h"
#include "TemporaryFolder.h"
#include "VideoEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stukniecia::testing {
namespace {

// A setting the muxer does not take would give a file other than the one
// its format promises: the video is refused, named, before a frame.
TEST(VideoEncoderOptions, ASettingTheMuxerDoesNotTakeFailsTheVideo)
{
    TemporaryFolder folder;
    const std::string path = folder / "x.mkv";
    VideoFormat format = *videoFormatFor(path);
    format.muxerOptions = "no_such_setting=1";
    try {
        VideoEncoder encoder(path, format, 16, 16, FrameRate{10, 1});
        ADD_FAILURE() << "opened";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(),
                     ("Nie zapisano filmu " + path + ": format matroska nie przyjął ustawienia no_such_setting=1.")
                         .c_str());
    }
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

} // namespace
} // namespace stukniecia::testing
