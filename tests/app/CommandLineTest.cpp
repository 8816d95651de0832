/*
 * Checks the command line in both directions: what arguments are read as, and what arguments
 * export options are written as. Reading goes through CommandLine, whose request() says whether
 * the words ask for the window, an export, help or the version, or are a mistake; the tests then
 * look at the options or message that go with it. Writing goes through exportArguments, whose
 * words are fed back to CommandLine and must give equal options. The cases in roundTrips() serve
 * that comparison and the check of the option table.
 */
#include "app/CommandLine.h"
#include "export/ExportArguments.h"
#include "ui/FileNameText.h"

#include <gtest/gtest.h>

#include <set>

namespace stukniecia {
namespace {

// Puts the program's name first, as argv has it, so a test lists just what a user would type after
// it.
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
    // The seed is 2^64 - 1, the largest that fits in 64 bits, so reading it through a signed or
    // floating type would fail here. The two options also cover both spellings, the value as a
    // word of its own and joined with "=".
    const CommandLine line = parsed({"--guests", "30", "--seed=18446744073709551615"});
    EXPECT_EQ(line.request(), CommandLine::Request::window);
    EXPECT_EQ(line.windowOptions().guests, 30);
    EXPECT_EQ(line.windowOptions().seed, 18446744073709551615ull);
}

TEST(CommandLine, AnOutputMakesItAnExport)
{
    // A comma and a point are both read as the decimal sign, here in 29,97 and 0.5. Guests given
    // as 0 must stay 0 and not turn into the default of 4.
    const CommandLine line = parsed({"--frames", "out", "--video", "a.mkv", "--guests", "0", "--fps", "29,97",
                                     "--hold", "0.5", "--quiet"});
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun);
    const ExportOptions& o = line.exportOptions();
    EXPECT_EQ(o.framesFolder, "out/"); // a "/" added
    EXPECT_EQ(o.videoFile, "a.mkv");
    EXPECT_EQ(o.guests, 0);
    EXPECT_EQ(o.seed, std::nullopt);
    // The rate is kept as a fraction of whole numbers, 29.97 as 2997/100, so nothing is rounded.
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
    const char* name;
    QStringList arguments;
    // Compared whole, so a change to the wording, the quotes or a limit named in it must be made
    // here too.
    const char* mistake;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of MistakeCase.
// A failure then shows the command line.
void PrintTo(const MistakeCase& c, std::ostream* os)
{
    *os << c.arguments.join(u' ').toStdString();
}

class CommandLineMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistakes, AreNamed)
{
    const CommandLine line = parsed(GetParam().arguments);
    EXPECT_EQ(line.request(), CommandLine::Request::mistake);
    EXPECT_EQ(line.mistake().toStdString(), GetParam().mistake);
}

// Several values lie one step past a limit: 2147483648 is 2^31, one more than a 32-bit int holds,
// and still gets the message for too many guests; 18446744073709551616 is 2^64; 1000.001 and
// 3600001 are the next values above 1000 frames a second and an hour in milliseconds. Options that
// need an output are given one when their value is under test, as otherwise the missing output
// could be the mistake named. The case names become test names, so each must differ and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineMistakes,
    ::testing::Values(
        MistakeCase{"GuestsNegative", {"--guests", "-1"},
                    "--guests: „-1” nie jest liczbą biesiadników (liczba całkowita od 0 do 208)."},
        MistakeCase{"GuestsPastInt32", {"--guests", "2147483648"},
                    "--guests: „2147483648” to więcej biesiadników, niż obraz pomieści: najwyżej 208."},
        MistakeCase{"GuestsWithDecimals", {"--guests", "4.0"},
                    "--guests: „4.0” nie jest liczbą biesiadników (liczba całkowita od 0 do 208)."},
        MistakeCase{"GuestsWithLeadingBlank", {"--guests", " 4"},
                    "--guests: „ 4” nie jest liczbą biesiadników (liczba całkowita od 0 do 208)."},
        MistakeCase{"GuestsWithPlus", {"--guests", "+4"},
                    "--guests: „+4” nie jest liczbą biesiadników (liczba całkowita od 0 do 208)."},
        MistakeCase{"GuestsEmpty", {"--guests", ""},
                    "--guests: „” nie jest liczbą biesiadników (liczba całkowita od 0 do 208)."},
        MistakeCase{"SeedPast64Bits", {"--seed", "18446744073709551616"},
                    "--seed: „18446744073709551616” nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615)."},
        MistakeCase{"SeedInHex", {"--seed", "0x10"},
                    "--seed: „0x10” nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615)."},
        MistakeCase{"SeedNegative", {"--seed", "-1"},
                    "--seed: „-1” nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615)."},
        MistakeCase{"FpsZero", {"--video", "a.mp4", "--fps", "0"},
                    "--fps: „0” nie jest liczbą klatek na sekundę (liczba większa od 0, najwyżej 1000, do trzech "
                    "miejsc po przecinku)."},
        MistakeCase{"FpsAboveLimit", {"--video", "a.mp4", "--fps", "1000.001"},
                    "--fps: „1000.001” nie jest liczbą klatek na sekundę (liczba większa od 0, najwyżej 1000, do "
                    "trzech miejsc po przecinku)."},
        MistakeCase{"FpsWithTrailingPoint", {"--video", "a.mp4", "--fps", "30."},
                    "--fps: „30.” nie jest liczbą klatek na sekundę (liczba większa od 0, najwyżej 1000, do trzech "
                    "miejsc po przecinku)."},
        MistakeCase{"HoldNegative", {"--video", "a.mp4", "--hold", "-1"},
                    "--hold: „-1” nie jest czasem w sekundach (liczba od 0 do 3600, do trzech miejsc po przecinku)."},
        MistakeCase{"HoldAboveAnHour", {"--video", "a.mp4", "--hold", "3600.5"},
                    "--hold: „3600.5” nie jest czasem w sekundach (liczba od 0 do 3600, do trzech miejsc po "
                    "przecinku)."},
        MistakeCase{"VideoUnknownExtension", {"--video", "a.avi"},
                    "--video: „a.avi” nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv lub .gif."},
        MistakeCase{"VideoEmpty", {"--video", ""},
                    "--video: „” nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv lub .gif."},
        MistakeCase{"FramesEmpty", {"--frames", ""},
                    "--frames: brak nazwy katalogu."},
        MistakeCase{"FpsWithoutVideo", {"--fps", "25"},
                    "--fps dotyczy filmu i działa tylko z --video."},
        MistakeCase{"HoldWithoutVideo", {"--frames", "f", "--hold", "1"},
                    "--hold dotyczy filmu i działa tylko z --video."},
        MistakeCase{"QuietWithoutOutput", {"--quiet"},
                    "--quiet działa tylko z --frames lub --video."},
        MistakeCase{"UnexpectedArgument", {"out.mp4"},
                    "Nieoczekiwany argument „out.mp4”."},
        MistakeCase{"PaceNegative", {"--video", "a.mp4", "--pace", "-1"},
                    "--pace: „-1” nie jest czasem w milisekundach (liczba całkowita od 0 do 3600000)."},
        MistakeCase{"PaceAboveAnHour", {"--video", "a.mp4", "--pace", "3600001"},
                    "--pace: „3600001” nie jest czasem w milisekundach (liczba całkowita od 0 do 3600000)."},
        MistakeCase{"PaceWithoutVideo", {"--pace", "500"},
                    "--pace dotyczy filmu i działa tylko z --video."},
        MistakeCase{"OutlineWithHash", {"--video", "a.mp4", "--outline", "#ff0000"},
                    "--outline: „#ff0000” nie jest kolorem (sześć cyfr szesnastkowych RRGGBB, np. ff0000)."},
        MistakeCase{"BackgroundTooShort", {"--video", "a.mp4", "--background", "fff"},
                    "--background: „fff” nie jest kolorem (sześć cyfr szesnastkowych RRGGBB, np. ff0000)."},
        MistakeCase{"OutlineWithoutOutput", {"--outline", "ff0000"},
                    "--outline działa tylko z --frames lub --video."},
        MistakeCase{"ProgressFdNotANumber", {"--video", "a.mp4", "--progress-fd", "x"},
                    "--progress-fd: „x” nie jest numerem deskryptora."},
        // Qt's parser words these in English with straight quotes.
        MistakeCase{"GuestsWithoutValue", {"--guests"},
                    "Brak wartości po „--guests”."},
        MistakeCase{"QuietWithValue", {"--quiet=1"},
                    "Zbędna wartość po „--quiet”."},
        MistakeCase{"UnknownOption", {"--colour"},
                    "Nieznana opcja „colour”."},
        MistakeCase{"UnknownOptions", {"--colour", "-x"},
                    "Nieznane opcje: „colour”, „x”."},
        // The second would silently win.
        MistakeCase{"VideoTwice", {"--video", "a.gif", "--video", "b.mp4"},
                    "--video podano więcej niż raz; każda opcja może być podana tylko raz."},
        MistakeCase{"GuestsTwice", {"--guests", "3", "--guests=3"},
                    "--guests podano więcej niż raz; każda opcja może być podana tylko raz."},
        // GIF holds at most 655.35 s a frame.
        MistakeCase{"GifFpsTooLow", {"--video", "a.gif", "--fps", "0.001"},
                    "--fps: „0.001” to za mało dla GIF-a: GIF trzyma klatkę najwyżej 655,35 s, czyli potrzebuje co "
                    "najmniej 0,002 klatki na sekundę."}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are bytes: what is not UTF-8 reaches the export as it was given,
// and a mistake shows it escaped.
TEST(CommandLine, FileNamesKeepTheirBytes)
{
    std::string program = "stukniecia";
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, and the line break checks that a
    // control character passes too.
    std::string frames = "--frames=d\ne\xff";
    std::string video = "--video=\xfe.gif";
    // data() gives writable text ended by a null, as main's argv does. The array has no closing
    // null pointer, so the count passed with it has to match.
    char* argv[] = {program.data(), frames.data(), video.data()};
    const CommandLine line(CommandLine::argumentsOf(3, argv));
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun) << line.mistake().toStdString();
    EXPECT_EQ(line.exportOptions().framesFolder, "d\ne\xff/");
    EXPECT_EQ(line.exportOptions().videoFile, "\xfe.gif");

    // In the message the byte 0xfe becomes the four characters \xfe, so the text can be shown as
    // valid UTF-8.
    std::string wrong = "--video=\xfe.avi";
    char* wrongArgv[] = {program.data(), wrong.data()};
    EXPECT_EQ(CommandLine(CommandLine::argumentsOf(2, wrongArgv)).mistake().toStdString(),
              "--video: „\\xfe.avi” nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv lub .gif.");
}

// Every Qt program takes these; the application object takes them out of
// argv, so they must not be mistakes here.
TEST(CommandLine, QtsOwnOptionsAreTheWindows)
{
    // The lists cover a value as a separate word, a value joined with "=", Qt's option next to the
    // program's, and one with no value. In the first, xcb must go with -platform, since a stray
    // word is a mistake, as out.mp4 is above.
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
    // The text is red, green, blue, but the stored number has red in its lowest byte: FF8000
    // becomes 0x0080FF and 0000ff becomes 0xFF0000. Upper and lower case digits are both read.
    const CommandLine line =
        parsed({"--video", "a.mp4", "--outline", "FF8000", "--background", "0000ff", "--pace", "500"});
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun);
    EXPECT_EQ(line.exportOptions().startColours, (StartColours{0x0080FF, 0xFF0000}));
    EXPECT_EQ(line.exportOptions().paceMs, 500);
    EXPECT_EQ(parsed({"--video", "a.mp4"}).exportOptions().startColours, StartColours{});
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse)
{
    // "x" is no number of guests and would be a mistake by itself; help is answered all the same.
    EXPECT_EQ(parsed({"--guests", "x", "--help"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"-h"}).request(), CommandLine::Request::help);
    EXPECT_EQ(parsed({"--version", "--frames", "f"}).request(), CommandLine::Request::version);
}

struct RoundTrip {
    const char* name;
    ExportOptions options;
};

void PrintTo(const RoundTrip& c, std::ostream* os)
{
    *os << c.name;
}

ExportOptions withVideo(std::string file)
{
    ExportOptions options;
    options.videoFile = std::move(file);
    return options;
}

// What the window hands its export is what the export reads: every option
// the table writes comes back as it was.
const std::vector<RoundTrip>& roundTrips()
{
    static const std::vector<RoundTrip> cases = [] {
        std::vector<RoundTrip> c;
        c.push_back({"Defaults", withVideo("a.mp4")});
        ExportOptions window = withVideo("/home/ala/film.webm");
        window.guests = 30;
        window.seed = 18446744073709551615ull;
        window.paceMs = 500;
        // 0x123456 has three different bytes and is 563412 as RRGGBB, so channels swapped in one
        // direction would not come back equal.
        window.startColours = {0x0080FF, 0x123456};
        window.progressFd = 3;
        c.push_back({"TheWindowsVideo", window});
        // Written as a word of its own this name would pass for an option, so it has to be joined
        // to --video with "=".
        ExportOptions timing = withVideo("-starts-with-a-dash.gif");
        timing.guests = 0;
        timing.fps = {2997, 100};
        timing.leadSeconds = 0;
        // Uses all three decimals that --hold takes, and 1/8 is exact in binary, so the comparison
        // needs no tolerance.
        timing.holdSeconds = 0.125;
        timing.quiet = true;
        c.push_back({"TimingOfAGifNamedWithADash", timing});
        ExportOptions frames;
        // The slash is there from the start because reading adds one where it is missing, and the
        // options would then differ.
        frames.framesFolder = "d\ne\xff/";
        // A seed of 0 must be written and come back as 0, not as no seed.
        frames.seed = 0;
        c.push_back({"FramesOfBytes", frames});
        ExportOptions both = withVideo("v.mkv");
        both.framesFolder = "out/";
        // The highest rate accepted; 1000.001 is refused above. The pace below is likewise the
        // last one accepted, with 3600001 refused.
        both.fps = {1000, 1};
        both.leadSeconds = 3600;
        both.paceMs = 3'600'000;
        c.push_back({"BothOutputsAtTheLimits", both});
        return c;
    }();
    return cases;
}

class ExportArgumentsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ExportArgumentsRoundTrip, ReadBackAsWritten)
{
    QStringList arguments{"stukniecia"};
    // The words are bytes, while CommandLine takes QStrings; fileNameText carries bytes that are
    // not UTF-8 across, which the FramesOfBytes case depends on.
    for (const std::string& word : exportArguments(GetParam().options))
        arguments << fileNameText(word);
    const CommandLine line(arguments);
    ASSERT_EQ(line.request(), CommandLine::Request::exportRun)
        << line.mistake().toStdString() << "\n" << arguments.join(u' ').toStdString();
    EXPECT_EQ(line.exportOptions(), GetParam().options) << arguments.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Options, ExportArgumentsRoundTrip, ::testing::ValuesIn(roundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

// An option added to the table is written by one of the cases above, so
// that its way back is tried too.
TEST(ExportArguments, EveryOptionIsTriedThereAndBack)
{
    std::set<std::string> written;
    for (const RoundTrip& c : roundTrips()) {
        for (const std::string& word : exportArguments(c.options)) {
            // Takes the name between "--" and "=": in "--video=-v.mp4" the "=" is at index 7, so 5
            // characters are kept. In "--guests" find gives npos, and npos - 2 is still far more
            // than the word holds, so substr stops at its end. Words without the two dashes are
            // values.
            if (word.starts_with("--"))
                written.insert(word.substr(2, word.find('=') - 2));
        }
    }
    // An option left at its default may not be written, as --fps is not in the next test, so a new
    // option needs a case that gives it another value.
    for (const ExportOption& option : exportOptionTable())
        EXPECT_TRUE(written.contains(option.name)) << "--" << option.name;
}

// The run's options first, as "Kopiuj polecenie" shows them, the outputs
// last; a value that could pass for an option is joined to its name.
TEST(ExportArguments, RunFirstThenWhereItGoes)
{
    ExportOptions options = withVideo("-v.mp4");
    options.guests = 12;
    options.seed = 5;
    options.framesFolder = "f/";
    options.progressFd = 1;
    EXPECT_EQ(exportArguments(options),
              (std::vector<std::string>{"--guests", "12", "--seed", "5", "--progress-fd", "1", "--frames", "f/",
                                        "--video=-v.mp4"}));
}

} // namespace
} // namespace stukniecia
