#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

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
    RunningProgram program({}, options);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    program.signal(GetParam());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    EXPECT_EQ(::waitpid(program.pid(), &status, WNOHANG), 0) << "the program ended";
    program.signal(SIGKILL);
    EXPECT_EQ(program.wait().signal, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowStartedIgnoring, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

} // namespace
} // namespace stukniecia::testing
