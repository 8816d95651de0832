#include "tests/app/WindowAWhile.h"
#include "tests/export/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace stukniecia::testing {
namespace {

class WindowStartedIgnoring : public ::testing::TestWithParam<int> {};

// The window started with a stop signal ignored (a script's background job)
// keeps it ignored: the signal comes and the window stays.
TEST_P(WindowStartedIgnoring, StaysWhenTheSignalComes)
{
    ProgramOptions options;
    options.environment = {"QT_QPA_PLATFORM=offscreen"};
    options.ignoredSignals = {GetParam()};
    EXPECT_TRUE(runWindowAWhile(options, GetParam(), SIGKILL).stayed);
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowStartedIgnoring, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

} // namespace
} // namespace stukniecia::testing
