#include "export/ExportRun.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace stukniecia {
namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A stop completes the video up to there; a cancel leaves none, whether it
// came before the stop or after it (the window's cancel while Ctrl-C's stop
// is being completed), and an older file of that name stays as it was.
TEST(ExportRunEnding, CancelWinsOverAStopWhicheverCameFirst)
{
    enum class Order { stopOnly, stopThenCancel, cancelThenStop };
    const struct {
        const char* name;
        Order order;
        ExportRun::Ending ending;
    } cases[] = {
        {"stop", Order::stopOnly, ExportRun::Ending::stopped},
        {"stop, then cancel", Order::stopThenCancel, ExportRun::Ending::cancelled},
        {"cancel, then stop", Order::cancelThenStop, ExportRun::Ending::cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder folder;
        const std::string video = folder / "v.gif";
        std::ofstream(video) << "an older video";
        ExportOptions options;
        options.guests = 5;
        options.seed = 1;
        options.videoFile = video;
        options.quiet = true;
        ExportRun run(options);
        if (c.order == Order::cancelThenStop)
            run.cancel();
        run.stop();
        if (c.order == Order::stopThenCancel)
            run.cancel();
        EXPECT_EQ(run.work().ending, c.ending);
        const bool kept = contentsOf(video) == "an older video";
        EXPECT_EQ(kept, c.ending == ExportRun::Ending::cancelled);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

} // namespace
} // namespace stukniecia
