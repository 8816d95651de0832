/*
 * Runs the built programs through runProgram and judges them from outside: exit status, stdout,
 * stderr and the files left in a temporary folder. Three tables drive the parameterized tests, for
 * the main program's options, the export program's mistakes and the progress lines. The single
 * tests after them cover the help, the seed, running with no display, library loading and the line
 * drawn on a terminal. Messages are compared as exact Polish text, so a change of wording in the
 * program has to be made here too.
 */
#include "export/ExportMessage.h"
#include "tests/export/support/FileContents.h"
#include "tests/export/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string_view>

namespace stukniecia::testing {
namespace {

// Looked for in stderr after every run that ends with status 2, so the rows need not repeat it.
constexpr const char* usage = "[opcje]";

// One command line and what it must lead to. An empty err or out is a check of its own: that
// stream must then hold nothing at all.
struct OptionRow {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    // Has to end with a line feed, because the test cuts the first line out together with its own.
    const char* err; // the first line of stderr, whole; "" for none at all
    const char* out; // a part of stdout; "" for none at all
    bool writes;     // files appear in the working folder
};

// Found by GoogleTest through the argument's namespace; a failed row then shows its command line
// instead of raw bytes.
void PrintTo(const OptionRow& row, std::ostream* os)
{
    for (const auto& a : row.arguments)
        *os << a << ' ';
}

// The underscore keeps the fixture apart from ProgramOptions, the settings of a run, which the
// test body needs under that name.
class ProgramOptions_ : public ::testing::TestWithParam<OptionRow> {};

// Run in a fresh folder, so that relative outputs land there and "nothing
// written" means an empty folder.
TEST_P(ProgramOptions_, ExitWithTheirStatus)
{
    const OptionRow& row = GetParam();
    TemporaryFolder folder;
    ProgramOptions options;
    options.workingDirectory = folder.path().string();
    const ProgramResult result = runProgram(row.arguments, options);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err;
    if (*row.err) {
        // Without a line feed find gives npos, and npos + 1 wraps to 0: the cut text is empty and
        // cannot equal the row's message. An unfinished line therefore fails.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), row.err) << result.err;
    } else {
        EXPECT_EQ(result.err, "");
    }
    if (*row.out) {
        EXPECT_NE(result.out.find(row.out), std::string::npos) << result.out;
    } else {
        EXPECT_EQ(result.out, "");
    }
    // A usage mistake must name the program at the very start (rfind from position 0 matches
    // nowhere else) and show the usage somewhere after the message.
    if (row.exitCode == 2) {
        EXPECT_EQ(result.err.rfind("stukniecia: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(usage), std::string::npos) << result.err;
    }
    // Holds both ways: a run that should write must leave a file, and a refused one must leave
    // none.
    EXPECT_EQ(folder.files().empty(), !row.writes) << result.err;
}

// Several rows sit on the edges of a range: 18446744073709551615 is 2^64 - 1, the largest seed;
// 209 is one guest above 208; 3600.001 is a thousandth of a second above the hour. 99999999999
// does not fit in 32 bits, yet must be told as too many guests and not as something that is no
// number.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramOptions_,
    ::testing::Values(
        OptionRow{"Help", {"--help"}, 0, "", "--video <PLIK>", false},
        OptionRow{"ShortHelp", {"-h"}, 0, "", "--guests <N>", false},
        OptionRow{"Version", {"--version"}, 0, "", "stukniecia 1.0.0\n", false},
        OptionRow{"Frames", {"--guests", "2", "--seed", "0", "--frames", "f"}, 0, "", "", true},
        OptionRow{"FramesWithEqualsSigns", {"--guests=3", "--seed=18446744073709551615", "--frames=f/"}, 0, "", "",
                  true},
        OptionRow{"FramesOfNoGuests", {"--guests", "0", "--seed", "5", "--frames", "f"}, 0, "", "", true},
        OptionRow{"QuietVideo", {"--guests", "1", "--seed", "5", "--video", "v.mkv", "--hold", "0", "--quiet"}, 0,
                  "", "", true},
        OptionRow{"GuestsNotANumber", {"--guests", "abc", "--frames", "f"}, 2,
                  "stukniecia: --guests: „abc” nie jest liczbą biesiadników (liczba całkowita od 0 do 208).\n", "",
                  false},
        OptionRow{"GuestsNegative", {"--guests", "-3", "--frames", "f"}, 2,
                  "stukniecia: --guests: „-3” nie jest liczbą biesiadników (liczba całkowita od 0 do 208).\n", "",
                  false},
        OptionRow{"GuestsPastInt32", {"--guests", "99999999999", "--video", "v.mp4"}, 2,
                  "stukniecia: --guests: „99999999999” to więcej biesiadników, niż obraz pomieści: najwyżej 208.\n",
                  "", false},
        OptionRow{"GuestsWithDecimals", {"--guests", "4.5"}, 2,
                  "stukniecia: --guests: „4.5” nie jest liczbą biesiadników (liczba całkowita od 0 do 208).\n", "",
                  false},
        OptionRow{"SeedNegative", {"--seed", "-1"}, 2,
                  "stukniecia: --seed: „-1” nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615).\n", "",
                  false},
        OptionRow{"FpsWithoutVideo", {"--frames", "f", "--fps", "60"}, 2,
                  "stukniecia: --fps dotyczy filmu i działa tylko z --video.\n", "", false},
        OptionRow{"HoldNotANumber", {"--video", "v.mp4", "--hold", "x"}, 2,
                  "stukniecia: --hold: „x” nie jest czasem w sekundach (liczba od 0 do 3600, do trzech miejsc po "
                  "przecinku).\n",
                  "", false},
        OptionRow{"VideoUnknownExtension", {"--video", "v.mov"}, 2,
                  "stukniecia: --video: „v.mov” nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv "
                  "lub .gif.\n",
                  "", false},
        OptionRow{"QuietWithoutOutput", {"--quiet"}, 2, "stukniecia: --quiet działa tylko z --frames lub --video.\n",
                  "", false},
        OptionRow{"UnknownOption", {"--bogus"}, 2, "stukniecia: Nieznana opcja „bogus”.\n", "", false},
        OptionRow{"UnexpectedArgument", {"f"}, 2, "stukniecia: Nieoczekiwany argument „f”.\n", "", false},
        OptionRow{"FramesWithoutValue", {"--frames"}, 2, "stukniecia: Brak wartości po „--frames”.\n", "", false},
        // The count and the seating are told as the window tells them.
        OptionRow{"GuestsAboveTheLargestSeated", {"--guests", "209", "--frames", "f"}, 2,
                  "stukniecia: --guests: „209” to więcej biesiadników, niż obraz pomieści: najwyżej 208.\n", "",
                  false},
        OptionRow{"LeadWithoutVideo", {"--frames", "f", "--lead", "2"}, 2,
                  "stukniecia: --lead dotyczy filmu i działa tylko z --video.\n", "", false},
        OptionRow{"LeadAboveAnHour", {"--video", "v.gif", "--lead", "3600.001"}, 2,
                  "stukniecia: --lead: „3600.001” nie jest czasem w sekundach (liczba od 0 do 3600, do trzech miejsc "
                  "po przecinku).\n",
                  "", false},
        OptionRow{"QuietGifWithoutLeadOrHold",
                  {"--guests", "1", "--seed", "5", "--video", "v.gif", "--lead", "0", "--hold", "0", "--quiet"}, 0,
                  "", "", true},
        // A jam with the seed given cannot be tried again with it.
        OptionRow{"JamWithTheSeedGiven", {"--guests", "205", "--seed", "1", "--frames", "f", "--video", "v.mp4"}, 1,
                  "stukniecia: Zabrakło miejsca przy stole: posadzono 199 z 205 biesiadników. Podaj inne --seed: "
                  "tylu biesiadników udaje się rozsadzić tylko czasem, zależnie od ziarna, a do 195 zawsze.\n",
                  "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no status, stdout or files of its own: the test expects the same of them for every row.
struct ExportProgramRow {
    const char* name;
    std::vector<std::string> arguments;
    const char* err; // the whole of stderr
};

void PrintTo(const ExportProgramRow& row, std::ostream* os)
{
    *os << row.name;
}

class ExportProgramMistakes : public ::testing::TestWithParam<ExportProgramRow> {};

// The export's own program, run by hand with a line it cannot do: status 2
// and the mistake under its own name, as every program says it; nothing
// written.
TEST_P(ExportProgramMistakes, ExitWithTheUsageStatus)
{
    TemporaryFolder folder;
    ProgramOptions options;
    // Runs the export program directly in place of the default one, so the message has to begin
    // with that program's name.
    options.program = exportProgramBeside();
    options.workingDirectory = folder.path().string();
    const ProgramResult result = runProgram(GetParam().arguments, options);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

// NoOutput and Help share one sentence: this program has no help of its own and sends the reader
// to the main one.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportProgramMistakes,
    ::testing::Values(
        ExportProgramRow{"GuestsNoNumber", {"--guests", "x", "--video", "v.mp4"},
                         "stukniecia-export: --guests: „x” nie jest liczbą biesiadników (liczba całkowita od 0 do "
                         "208).\n"},
        ExportProgramRow{"VideoTwice", {"--video", "v.mp4", "--video", "w.mp4"},
                         "stukniecia-export: --video podano więcej niż raz; każda opcja może być podana tylko raz.\n"},
        ExportProgramRow{"NoOutput", {},
                         "stukniecia-export: ten program tylko zapisuje przebiegi (--frames, --video); okno, pomoc i "
                         "wersję daje stukniecia.\n"},
        ExportProgramRow{"Help", {"--help"},
                         "stukniecia-export: ten program tylko zapisuje przebiegi (--frames, --video); okno, pomoc i "
                         "wersję daje stukniecia.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProgressCase {
    const char* name;
    std::vector<std::string> arguments; // "@" the test's folder
    // Expected in every line as the total, and in the last line also as the amount done.
    long long total;
};

void PrintTo(const ProgressCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramProgressLines : public ::testing::TestWithParam<ProgressCase> {};

// A whole run's lines for the program that reads them: each one whole,
// never going back, the last at the total, so that a bar ends full.
TEST_P(ProgramProgressLines, EndAtTheTotal)
{
    TemporaryFolder folder;
    std::vector<std::string> arguments = GetParam().arguments;
    // Works on a copy, since the parameters are constant and shared. The mark counts only as the
    // first character, and front() requires that no argument in the table is empty.
    for (std::string& a : arguments) {
        if (a.front() == '@')
            a = folder.path().string() + a.substr(1);
    }
    // Both rows pass --progress-fd 1, which puts the progress lines on stdout, where they can be
    // read from result.out.
    const ProgramResult result = runProgram(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::optional<ExportMessage> last;
    std::size_t start = 0;
    // Each turn takes the text between start and the next line feed, without the line feed, then
    // moves start just past it.
    for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const auto message = readExportLine(std::string_view(result.out).substr(start, end - start));
        ASSERT_TRUE(message) << result.out;
        ASSERT_EQ(message->kind, ExportMessage::Kind::progress) << result.out;
        EXPECT_EQ(message->total, GetParam().total);
        // The first line has nothing before it to compare with. Equal amounts are allowed, a
        // smaller one is not.
        if (last) {
            EXPECT_GE(message->done, last->done);
        }
        last = message;
    }
    // After the loop start is just past the last line feed, so it equals the size only when no
    // unfinished text follows. Empty output passes here with 0 and 0; the next check catches it.
    EXPECT_EQ(start, result.out.size()) << "a line without its end: " << result.out;
    ASSERT_TRUE(last) << result.out;
    EXPECT_EQ(last->done, GetParam().total);
}

// Every pair of guests clinks once: 5 guests give 5 * 4 / 2 = 10 clinks, and one more frame makes
// 11. 4 guests give 6, and 0.1 s at 30 frames a second adds 3, which makes 9.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramProgressLines,
    ::testing::Values(
        // Every clink's frame, and the last again with the final caption.
        ProgressCase{"Frames", {"--guests", "5", "--seed", "1", "--frames", "@/f", "--progress-fd", "1"}, 11},
        // Six clinks and a tenth of a second of the caption, at 30 frames a second.
        ProgressCase{"Video",
                     {"--guests", "4", "--seed", "1", "--video", "@/v.mkv", "--lead", "0", "--hold", "0.1",
                      "--progress-fd", "1"},
                     9}),
    [](const auto& info) { return std::string(info.param.name); });

// The help names the counts that seat always, sometimes and rarely, and every
// exit status.
TEST(ProgramHelp, NamesTheLargestCountAndTheExitStatuses)
{
    const ProgramResult help = runProgram({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    // The phrases as they read, wherever the help's lines happen to wrap: a
    // line break into the descriptions' column is a space.
    std::string text;
    // A line feed with at least ten spaces after it is a wrapped description. With the line feed
    // at 40 and the next word at 60, one space is added and i becomes 59, so the loop goes on at
    // 60. Smaller indents stay as they are, which the phrases starting with a line feed and two
    // spaces depend on. A line feed at the very end finds npos and is kept.
    for (std::size_t i = 0; i < help.out.size(); ++i) {
        const std::size_t indent = help.out.find_first_not_of(' ', i + 1);
        if (help.out[i] == '\n' && indent != std::string::npos && indent - i > 10) {
            text += ' ';
            i = indent - 1;
        } else {
            text += help.out[i];
        }
    }
    // The statuses are sought with the line feed and indent before them, so the same digits inside
    // a sentence do not count.
    for (const char* part : {"od 0 do 208", "do 195 zawsze", "czasem, zależnie od ziarna", "od 206 do 208 rzadko",
                             "--lead <SEKUNDY>", ".gif", "2 setne", "\n  0 ",
                             "\n  1 ", "\n  2 ", "\n  130 ", "\n  143 ", "\n  138 "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// Without --seed the seed chosen is told, and given back it makes the same run.
TEST(ProgramSeed, ChosenSeedIsToldAndMakesTheRunAgain)
{
    TemporaryFolder folder;
    const ProgramResult first = runProgram({"--guests", "4", "--frames", folder / "a"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::smatch match;
    // regex_match has to cover the whole of stderr, so anything printed besides this one line
    // fails. The match points into first.err, which must stay unchanged while match is used.
    ASSERT_TRUE(std::regex_match(first.err, match,
                                 std::regex(R"(stukniecia: ziarno (\d+) \(ten sam przebieg da --seed (\d+)\)\n)")))
        << first.err;
    EXPECT_EQ(match[1], match[2]);

    // Goes to a folder of its own, so the first run's frames remain for the comparison.
    const ProgramResult again = runProgram({"--guests", "4", "--seed", match[1], "--frames", folder / "b"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // A seed that was given is not told again.
    EXPECT_EQ(again.err, "");
    // Four guests make 4 * 3 / 2 = 6 clinks, hence frames 1 to 6.
    for (int k = 1; k <= 6; ++k) {
        const std::string name = "/4/" + std::to_string(k) + ".bmp";
        EXPECT_EQ(fileContents(folder / "a" + name), fileContents(folder / "b" + name)) << name;
    }
}

// A core application loads no platform plugin: even one that needs a
// display, with none there, does not stop the export.
TEST(ProgramHeadless, ExportNeedsNoDisplayNorPlatformPlugin)
{
    TemporaryFolder folder;
    ProgramOptions options;
    // Asks Qt for the X11 plugin, which a graphical application would try to load at its start.
    options.environment = {"QT_QPA_PLATFORM=xcb"};
    const ProgramResult result = runProgram({"--guests", "2", "--seed", "1", "--frames", folder / "f"}, options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Two guests clink once, so exactly one frame is expected.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"f/2/1.bmp"});
}

// FFmpeg's libraries and those they bring take a good part of a second to
// load: the program, window included, starts without them, and only an
// export loads them.
TEST(ProgramStartUp, LoadsFfmpegOnlyForAnExport)
{
    ProgramOptions options;
    // Makes the dynamic loader write the libraries it looks for to stderr, so stderr is searched
    // in this test and not compared whole.
    options.environment = {"LD_DEBUG=libs"};
    const ProgramResult version = runProgram({"--version"}, options);
    EXPECT_EQ(version.exitCode, 0);
    // Shows first that the trace works at all; otherwise the missing libavcodec below would prove
    // nothing.
    EXPECT_NE(version.err.find("libQt6Core"), std::string::npos) << "LD_DEBUG tells nothing here";
    EXPECT_EQ(version.err.find("libavcodec"), std::string::npos);

    TemporaryFolder folder;
    // The counterpart under the same trace: an export must bring the library in, so the name
    // searched for is known to be the right one.
    const ProgramResult video =
        runProgram({"--guests", "2", "--seed", "1", "--hold", "0", "--video", folder / "v.mkv"}, options);
    EXPECT_EQ(video.exitCode, 0);
    EXPECT_NE(video.err.find("libavcodec"), std::string::npos);
}

TEST(ProgramProgress, IsOneLineRedrawnOnATerminalAndGoneAtTheEnd)
{
    TemporaryFolder folder;
    ProgramOptions options;
    // Gives the program a terminal as its stderr, which the redrawn line is meant for.
    options.stderrTerminal = true;
    const ProgramResult shown = runProgram({"--guests", "3", "--seed", "1", "--frames", folder / "f"}, options);
    EXPECT_EQ(shown.exitCode, 0);
    // A carriage return and ESC [ K go back to the line's start and erase it before each redraw.
    // The total is 4: three clinks of three guests and the last frame again with the final
    // caption.
    EXPECT_TRUE(std::regex_search(shown.err, std::regex(R"(\r\x1b\[Kklatki \d+/4, \d+,\d kl\./s, zostało )")))
        << shown.err;
    EXPECT_EQ(shown.err.find('\n'), std::string::npos);
    // The last thing written is the erasing, so the terminal's line is left empty.
    EXPECT_TRUE(shown.err.ends_with("\r\x1b[K"));

    // The same terminal and a given seed, so with --quiet there is neither a progress line nor a
    // seed to tell.
    const ProgramResult quiet =
        runProgram({"--guests", "3", "--seed", "1", "--frames", folder / "g", "--quiet"}, options);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");

    // The language changes the number as well as the words: the rate has a decimal point here and
    // a comma in the Polish line.
    options.environment = {"LANGUAGE=en"};
    const ProgramResult english = runProgram({"--guests", "3", "--seed", "1", "--frames", folder / "h"}, options);
    EXPECT_TRUE(std::regex_search(english.err, std::regex(R"(\r\x1b\[Kframes \d+/4, \d+\.\d fps, )"))) << english.err;
}

} // namespace
} // namespace stukniecia::testing
