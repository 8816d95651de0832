#include "tests/ui/FrameLimitTest.h"

#include "frames/FileSizeSignal.h"
#include "tests/support/QtTestMain.h"

#include <csignal>

#include <sys/resource.h>

namespace {

// Below one frame of the smallest scene (5,242,934 bytes).
constexpr rlim_t fileSizeLimit = 4 * 1024 * 1024;

bool limitFileSize()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = fileSizeLimit;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As a fresh process starts, whatever the test runner left set, then the
    // program's own first step: without it the limit kills this process.
    std::signal(SIGXFSZ, SIG_DFL);
    stukniecia::ignoreFileSizeSignal();
    if (!limitFileSize()) {
        qCritical("cannot set the file-size limit");
        return 1;
    }
    return runQtTests<FrameLimitTest>(argc, argv);
}
