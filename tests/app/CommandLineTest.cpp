#include "app/CommandLine.h"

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
                      MistakeCase{{"--video", "a.mp4", "--pace", "-1"}, "--pace: „-1” nie jest czasem w milisekundach"},
                      MistakeCase{{"--video", "a.mp4", "--pace", "3600001"}, "--pace: „3600001”"},
                      MistakeCase{{"--pace", "500"}, "--pace dotyczy filmu"},
                      MistakeCase{{"--video", "a.mp4", "--outline", "#ff0000"}, "--outline: „#ff0000” nie jest kolorem"},
                      MistakeCase{{"--video", "a.mp4", "--background", "fff"}, "--background: „fff”"},
                      MistakeCase{{"--outline", "ff0000"}, "--outline działa tylko z --frames lub --video."},
                      MistakeCase{{"--video", "a.mp4", "--progress-fd", "x"}, "--progress-fd: „x”"},
                      // Qt's parser words these in English with straight quotes.
                      MistakeCase{{"--guests"}, "Brak wartości po „--guests”."},
                      MistakeCase{{"--quiet=1"}, "Zbędna wartość po „--quiet”."},
                      MistakeCase{{"--colour"}, "Nieznana opcja „colour”."},
                      MistakeCase{{"--colour", "-x"}, "Nieznane opcje: „colour”, „x”."},
                      // The second would silently win.
                      MistakeCase{{"--video", "a.gif", "--video", "b.mp4"}, "--video podano więcej niż raz"},
                      MistakeCase{{"--guests", "3", "--guests=3"}, "--guests podano więcej niż raz"},
                      // GIF holds at most 655.35 s a frame.
                      MistakeCase{{"--video", "a.gif", "--fps", "0.001"}, "--fps: „0.001” to za mało dla GIF-a"}));

// Names are bytes: what is not UTF-8 reaches the export as it was given,
// and a mistake shows it escaped.
TEST(CommandLine, FileNamesKeepTheirBytes)
{
    std::string program = "stukniecia";
    std::string frames = "--frames=d\ne\xff";
    std::string video = "--video=\xfe.gif";
    char* argv[] = {program.data(), frames.data(), video.data()};
    const CommandLine line(CommandLine::argumentsOf(3, argv));
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun) << line.mistake().toStdString();
    EXPECT_EQ(line.exportOptions().framesFolder, "d\ne\xff/");
    EXPECT_EQ(line.exportOptions().videoFile, "\xfe.gif");

    std::string wrong = "--video=\xfe.avi";
    char* wrongArgv[] = {program.data(), wrong.data()};
    EXPECT_EQ(CommandLine(CommandLine::argumentsOf(2, wrongArgv)).mistake().toStdString(),
              "--video: „\\xfe.avi” nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv lub .gif.");
}

// Every Qt program takes these; the application object takes them out of
// argv, so they must not be mistakes here.
TEST(CommandLine, QtsOwnOptionsAreTheWindows)
{
    for (const QStringList& arguments : {QStringList{"-platform", "xcb"}, QStringList{"-style=fusion"},
                                         QStringList{"-qwindowgeometry", "640x480+0+0", "--guests", "7"},
                                         QStringList{"-reverse"}}) {
        const CommandLine line = parsed(arguments);
        EXPECT_EQ(line.request(), CommandLine::Request::window) << arguments.join(u' ').toStdString();
    }
}

// The colours a run's start found, as web pages write them.
TEST(CommandLine, StartColoursAndPaceGoToTheExport)
{
    const CommandLine line =
        parsed({"--video", "a.mp4", "--outline", "FF8000", "--background", "0000ff", "--pace", "500"});
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun);
    EXPECT_EQ(line.exportOptions().startColours, (StartColours{0x0080FF, 0xFF0000}));
    EXPECT_EQ(line.exportOptions().paceMs, 500);
    EXPECT_EQ(parsed({"--video", "a.mp4"}).exportOptions().startColours, StartColours{});
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(parsed({"--guests", "x", "--help"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"-h"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"--version", "--frames", "f"}).request(), CommandLine::Request::version);
}

} // namespace
} // namespace stukniecia
