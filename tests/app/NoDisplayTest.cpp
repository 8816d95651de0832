#include "tests/app/WindowAWhile.h"
#include "tests/export/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace stukniecia::testing {
namespace {

struct NoDisplayCase {
    const char* name;
    std::vector<std::string> environment; // added to one without DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
    const char* why;                      // after "nie można otworzyć okna: "
    std::vector<std::string> unset = {};
};

constexpr const char* notSet = "nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY, więc nie ma ekranu.";
constexpr const char* noWayland =
    "nie udało się połączyć z ekranem (DISPLAY nieustawiona, WAYLAND_DISPLAY=stukniecia-none-0).";

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

// Nothing set, a display that does not answer, a Wayland socket that is not
// there (libwayland has its own English words for a missing XDG_RUNTIME_DIR),
// the X platform asked for by name: each says so in Polish, with the
// variables to look at and the options that need no window, and exits 1,
// with none of Qt's or the display libraries' own messages and no abort.
TEST_P(NoDisplay, SaysSoInPolishAndExitsOne)
{
    ProgramOptions options;
    options.environment = GetParam().environment;
    options.unset = GetParam().unset;
    const ProgramResult result = runProgram({"--guests", "5"}, options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("stukniecia: nie można otworzyć okna: ") + GetParam().why +
                              "\nBez okna przebieg zapiszesz opcją --frames KATALOG (klatki BMP) lub --video PLIK "
                              "(film), np.: stukniecia --guests 30 --video stukniecia.mp4\n");
    for (const char* qtText : {"qt.", "Qt", "plugin", "This application", "XDG_RUNTIME_DIR", "error:"})
        EXPECT_EQ(result.err.find(qtText), std::string::npos) << qtText << " in " << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Program, NoDisplay,
    ::testing::Values(NoDisplayCase{"NothingSet", {}, notSet},
                      NoDisplayCase{"DisplayThatDoesNotAnswer", {"DISPLAY=:987"},
                                    "nie udało się połączyć z ekranem (DISPLAY=:987, WAYLAND_DISPLAY nieustawiona)."},
                      NoDisplayCase{"WaylandSocketThatIsNotThere", {"WAYLAND_DISPLAY=stukniecia-none-0"}, noWayland},
                      NoDisplayCase{"WaylandWithoutRuntimeFolder", {"WAYLAND_DISPLAY=stukniecia-none-0"}, noWayland,
                                    {"XDG_RUNTIME_DIR"}},
                      NoDisplayCase{"XPlatformByName", {"QT_QPA_PLATFORM=xcb"}, notSet}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return info.param.name; });

// A platform that needs no display is Qt's to open: the window comes up and
// stays until it is told to go.
TEST(NoDisplay, OffscreenPlatformStillOpensTheWindow)
{
    ProgramOptions options;
    options.environment = {"QT_QPA_PLATFORM=offscreen"};
    const WindowAWhile run = runWindowAWhile(options);
    EXPECT_TRUE(run.stayed) << "the program ended by itself";
    EXPECT_EQ(run.result.signal, SIGTERM);
    EXPECT_EQ(run.result.err.find("nie można otworzyć okna"), std::string::npos) << run.result.err;
}

} // namespace
} // namespace stukniecia::testing
