#include "CommandLine.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

CommandLine parsed(const QStringList& arguments)
{
    return CommandLine(QStringList{"stukniecia"} + arguments);
}

TEST(CommandLine, NoArgumentsIsTheWindowWithItsDefaults)
{
    const CommandLine line = parsed({});
    EXPECT_EQ(line.request(), CommandLine::Request::window);
    EXPECT_EQ(line.windowOptions().guests, 4);
    EXPECT_EQ(line.windowOptions().seed, std::nullopt);
}

TEST(CommandLine, GuestsAndSeedWithoutAnOutputPresetTheWindow)
{
    const CommandLine line = parsed({"--guests", "30", "--seed=18446744073709551615"});
    EXPECT_EQ(line.request(), CommandLine::Request::window);
    EXPECT_EQ(line.windowOptions().guests, 30);
    EXPECT_EQ(line.windowOptions().seed, 18446744073709551615ull);
}

TEST(CommandLine, AnOutputMakesItAnExport)
{
    const CommandLine line = parsed({"--frames", "out", "--video", "a.mkv", "--guests", "0", "--fps", "29,97",
                                     "--hold", "0.5", "--quiet"});
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun);
    const ExportOptions& o = line.exportOptions();
    EXPECT_EQ(o.framesFolder, "out/"); // a "/" added
    EXPECT_EQ(o.videoFile, "a.mkv");
    EXPECT_EQ(o.guests, 0);
    EXPECT_EQ(o.seed, std::nullopt);
    EXPECT_EQ(o.fps, (FrameRate{2997, 100}));
    EXPECT_DOUBLE_EQ(o.holdSeconds, 0.5);
    EXPECT_TRUE(o.quiet);
}

TEST(CommandLine, ExportDefaults)
{
    const CommandLine line = parsed({"--frames", "/tmp/x/"});
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun);
    const ExportOptions& o = line.exportOptions();
    EXPECT_EQ(o.framesFolder, "/tmp/x/");
    EXPECT_EQ(o.guests, 4);
    EXPECT_EQ(o.fps, (FrameRate{30, 1}));
    EXPECT_DOUBLE_EQ(o.holdSeconds, 3);
    EXPECT_FALSE(o.quiet);
}

struct MistakeCase {
    QStringList arguments;
    const char* mistakeStart;
};

void PrintTo(const MistakeCase& c, std::ostream* os)
{
    *os << c.arguments.join(u' ').toStdString();
}

class CommandLineMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistakes, AreNamed)
{
    const CommandLine line = parsed(GetParam().arguments);
    EXPECT_EQ(line.request(), CommandLine::Request::mistake);
    EXPECT_TRUE(line.mistake().startsWith(QString::fromUtf8(GetParam().mistakeStart))) << line.mistake().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineMistakes,
    ::testing::Values(MistakeCase{{"--guests", "-1"}, "--guests: „-1” nie jest liczbą biesiadników"},
                      MistakeCase{{"--guests", "2147483648"}, "--guests: „2147483648”"},
                      MistakeCase{{"--guests", "4.0"}, "--guests: „4.0”"},
                      MistakeCase{{"--guests", " 4"}, "--guests: „ 4”"},
                      MistakeCase{{"--guests", "+4"}, "--guests: „+4”"},
                      MistakeCase{{"--guests", ""}, "--guests: „”"},
                      MistakeCase{{"--seed", "18446744073709551616"}, "--seed: „18446744073709551616”"},
                      MistakeCase{{"--seed", "0x10"}, "--seed: „0x10”"},
                      MistakeCase{{"--seed", "-1"}, "--seed: „-1”"},
                      MistakeCase{{"--video", "a.mp4", "--fps", "0"}, "--fps: „0”"},
                      MistakeCase{{"--video", "a.mp4", "--fps", "1000.001"}, "--fps: „1000.001”"},
                      MistakeCase{{"--video", "a.mp4", "--fps", "30."}, "--fps: „30.”"},
                      MistakeCase{{"--video", "a.mp4", "--hold", "-1"}, "--hold: „-1”"},
                      MistakeCase{{"--video", "a.mp4", "--hold", "3600.5"}, "--hold: „3600.5”"},
                      MistakeCase{{"--video", "a.avi"}, "--video: „a.avi” nie ma rozszerzenia filmu"},
                      MistakeCase{{"--video", ""}, "--video: „”"},
                      MistakeCase{{"--frames", ""}, "--frames: brak nazwy katalogu."},
                      MistakeCase{{"--fps", "25"}, "--fps dotyczy filmu"},
                      MistakeCase{{"--frames", "f", "--hold", "1"}, "--hold dotyczy filmu"},
                      MistakeCase{{"--quiet"}, "--quiet działa tylko z --frames lub --video."},
                      MistakeCase{{"out.mp4"}, "Nieoczekiwany argument „out.mp4”."},
                      MistakeCase{{"--guests"}, ""}, MistakeCase{{"--colour"}, ""}));

TEST(CommandLine, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(parsed({"--guests", "x", "--help"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"-h"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"--version", "--frames", "f"}).request(), CommandLine::Request::version);
}

} // namespace
} // namespace stukniecia
