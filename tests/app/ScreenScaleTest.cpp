/*
 * Starts the program under different Qt scale factors and checks whether the window opens. Refused
 * cases run to their end and must leave the expected last line on stderr with exit code 1;
 * accepted ones go through runWindowAWhile and must not end by themselves. Both use Qt's offscreen
 * platform, set by offscreenWith, whose screen size decides which factors fit.
 */
#include "tests/app/WindowAWhile.h"
#include "tests/export/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace stukniecia::testing {
namespace {

// On Qt's offscreen screen of 800 × 800, where the window's smallest size
// (601 × 90) fits up to a scale of 1.33.
std::vector<std::string> offscreenWith(std::vector<std::string> variables)
{
    // Takes the list by value, so the case's own variables stay as they are. The offscreen
    // platform needs no display, so a refusal comes from the scale and not from a missing screen.
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

struct RefusedScaleCase {
    const char* name;
    std::vector<std::string> variables; // NAME=value
    const char* why;                    // after "nie można otworzyć okna: "
};

// Found by GoogleTest through the type of its argument; prints just the name, since the variables
// may hold bytes that are not UTF-8, as in NoUtf8.
void PrintTo(const RefusedScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedScale : public ::testing::TestWithParam<RefusedScaleCase> {};

// A factor Qt cannot read, cannot use, or that makes the window larger than
// the screen: said with the variable as it was set and why, exit 1, no
// window, and none of Qt's messages on the display.
TEST_P(RefusedScale, IsSaidAndExitsOne)
{
    ProgramOptions options;
    options.environment = offscreenWith(GetParam().variables);
    const ProgramResult result = runProgram({}, options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 1);
    const std::string told = std::string("stukniecia: nie można otworzyć okna: ") + GetParam().why + '\n';
    // Takes the last line. The text ends in a line break, so the search starts one character
    // before it: in "a\nb\n" it finds index 1, and substr(2) gives "b\n". With a single line rfind
    // gives npos, and npos + 1 wraps to 0, the whole text.
    EXPECT_EQ(result.err.substr(result.err.rfind('\n', result.err.size() - 2) + 1), told) << result.err;
    // Looks at the whole of stderr, so Qt's messages in earlier lines are caught though the
    // comparison above leaves those out.
    EXPECT_EQ(result.err.find("qt."), std::string::npos) << result.err;
}

// The width decides the limit: 601 × 1.33 is 799.33 and fits in 800, 601 × 1.34 is 805.34 and does
// not; the message gives one decimal, rounded down, so 1.3. With both variables the factors
// multiply: 1.2 × 1.2 = 1.44, and 800 / (601 × 1.2) is about 1.109, hence 1.1. Numbers below 0.5,
// negative ones too, are too small, while nan and inf get a message of their own and text that is
// no number another.
INSTANTIATE_TEST_SUITE_P(
    Program, RefusedScale,
    ::testing::Values(
        RefusedScaleCase{"Zero", {"QT_SCALE_FACTOR=0"},
                         "QT_SCALE_FACTOR=0: skala 0 jest za mała: najmniejsza to 0.5 (przy mniejszej teksty okna "
                         "mają poniżej 6 pikseli wysokości)"},
        RefusedScaleCase{"Negative", {"QT_SCALE_FACTOR=-1"},
                         "QT_SCALE_FACTOR=-1: skala -1 jest za mała: najmniejsza to 0.5 (przy mniejszej teksty okna "
                         "mają poniżej 6 pikseli wysokości)"},
        RefusedScaleCase{"TooSmallToRead", {"QT_SCALE_FACTOR=0.1"},
                         "QT_SCALE_FACTOR=0.1: skala 0.1 jest za mała: najmniejsza to 0.5 (przy mniejszej teksty "
                         "okna mają poniżej 6 pikseli wysokości)"},
        RefusedScaleCase{"NotANumber", {"QT_SCALE_FACTOR=nan"},
                         "QT_SCALE_FACTOR=nan: skala nan nie jest skończoną liczbą."},
        RefusedScaleCase{"Infinite", {"QT_SCALE_FACTOR=inf"},
                         "QT_SCALE_FACTOR=inf: skala inf nie jest skończoną liczbą."},
        RefusedScaleCase{"Word", {"QT_SCALE_FACTOR=abc"},
                         "QT_SCALE_FACTOR=abc: „abc” to nie liczba, którą odczyta Qt (ułamek z kropką, np. 1.5)"},
        RefusedScaleCase{"DecimalComma", {"QT_SCALE_FACTOR=1,5"},
                         "QT_SCALE_FACTOR=1,5: „1,5” to nie liczba, którą odczyta Qt (ułamek z kropką, np. 1.5)"},
        RefusedScaleCase{"NoUtf8", {"QT_SCALE_FACTOR=2\xff"},
                         "QT_SCALE_FACTOR=2\\xff: „2\\xff” to nie liczba, którą odczyta Qt (ułamek z kropką, np. 1.5)"},
        RefusedScaleCase{"FarLargerThanTheScreen", {"QT_SCALE_FACTOR=100"},
                         "przy skali 100 (QT_SCALE_FACTOR=100) okno nie mieści się na ekranie; ten ekran mieści je "
                         "przy QT_SCALE_FACTOR do 1.3."},
        RefusedScaleCase{"JustLargerThanTheScreen", {"QT_SCALE_FACTOR=1.34"},
                         "przy skali 1.34 (QT_SCALE_FACTOR=1.34) okno nie mieści się na ekranie; ten ekran mieści je "
                         "przy QT_SCALE_FACTOR do 1.3."},
        RefusedScaleCase{"ScreenFactorZero", {"QT_SCREEN_SCALE_FACTORS=0"},
                         "QT_SCREEN_SCALE_FACTORS=0: skala 0 jest za mała: najmniejsza to 0.5 (przy mniejszej teksty "
                         "okna mają poniżej 6 pikseli wysokości)"},
        RefusedScaleCase{"ScreenFactorByName", {"QT_SCREEN_SCALE_FACTORS=1;Screen1=abc"},
                         "QT_SCREEN_SCALE_FACTORS=1;Screen1=abc: „abc” to nie liczba, którą odczyta Qt (ułamek z "
                         "kropką, np. 1.5)"},
        RefusedScaleCase{"ScreenFactorLargerThanTheScreen", {"QT_SCREEN_SCALE_FACTORS=1.5"},
                         "przy skali 1.5 (QT_SCREEN_SCALE_FACTORS=1.5) okno nie mieści się na ekranie; ten ekran "
                         "mieści je przy skali do 1.3."},
        // The largest QT_SCALE_FACTOR is the one that fits with the other.
        RefusedScaleCase{"TogetherLargerThanTheScreen", {"QT_SCALE_FACTOR=1.2", "QT_SCREEN_SCALE_FACTORS=1.2"},
                         "przy skali 1.44 (QT_SCALE_FACTOR=1.2, QT_SCREEN_SCALE_FACTORS=1.2) okno nie mieści się na "
                         "ekranie; ten ekran mieści je przy QT_SCALE_FACTOR do 1.1."}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedScaleCase {
    const char* name;
    const char* variable; // NAME=value
};

class AcceptedScale : public ::testing::TestWithParam<AcceptedScaleCase> {};

// A factor at which the window fits, or a variable set empty (none): the
// window opens and stays.
TEST_P(AcceptedScale, OpensTheWindow)
{
    ProgramOptions options;
    options.environment = offscreenWith({GetParam().variable});
    const WindowAWhile run = runWindowAWhile(options);
    EXPECT_TRUE(run.stayed) << run.result.err;
    EXPECT_EQ(run.result.err.find("nie można otworzyć okna"), std::string::npos) << run.result.err;
}

// 0.5 is the smallest factor accepted, here with blanks that must not count, and 1.3 is the
// largest the refusals suggest: 601 × 1.3 = 781.3, within 800.
INSTANTIATE_TEST_SUITE_P(Program, AcceptedScale,
                         ::testing::Values(AcceptedScaleCase{"NotWhole", "QT_SCALE_FACTOR=1.25"},
                                           AcceptedScaleCase{"SmallestWithBlanks", "QT_SCALE_FACTOR= 0.5 "},
                                           AcceptedScaleCase{"Empty", "QT_SCALE_FACTOR="},
                                           AcceptedScaleCase{"ScreenFactor", "QT_SCREEN_SCALE_FACTORS=1.3"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stukniecia::testing
