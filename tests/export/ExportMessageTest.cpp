/*
 * Checks both directions of the line format the export reports in: readExportLine turns a line
 * into a message, and lineOf turns a message into a line. A table pairs single lines with the
 * message expected, or with none where the line must be refused. A second test writes messages and
 * reads them back, taking off the line feed in between.
 */
#include "export/ExportMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace stukniecia {
namespace {

// One row: the test's name, a line without its line feed, and the message it must give, nullopt
// when it must be refused.
struct LineCase {
    const char* name;
    std::string line;
    std::optional<ExportMessage> read;
};

// GoogleTest finds this overload by the argument's type and shows the row's name instead of the
// struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportLines : public ::testing::TestWithParam<LineCase> {};

// Every line the window reads is checked whole: what breaks a rule is no
// message at all, rather than a bar at a wrong place or a failure of
// nothing.
TEST_P(ExportLines, AreReadOnlyWhenWhole)
{
    // Both sides are optionals, so a line wrongly accepted, a line wrongly refused and a wrong
    // message all fail here.
    EXPECT_EQ(readExportLine(GetParam().line), GetParam().read);
}

// Progress takes two decimal numbers, one space before each and nothing after, with 0 <= done <=
// total and total at least 1. Both must fit in 64 signed bits: 9223372036854775807 is read, one
// more is refused. A failure needs a sentence, while kept may stand alone. The first word must
// match exactly, case included, so "keptx" and "Progress" are refused. Each row's name becomes
// part of a test name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExportLines,
    ::testing::Values(
        LineCase{"Progress", "progress 5 10", ExportMessage::progress(5, 10)},
        LineCase{"ProgressAtTheTotal", "progress 10 10", ExportMessage::progress(10, 10)},
        LineCase{"ProgressAtNothing", "progress 0 7", ExportMessage::progress(0, 7)},
        LineCase{"ProgressLargest", "progress 9223372036854775807 9223372036854775807",
                 ExportMessage::progress(9223372036854775807, 9223372036854775807)},
        LineCase{"ProgressPastTheTotal", "progress 11 10", std::nullopt},
        LineCase{"ProgressOfNothing", "progress 0 0", std::nullopt},
        LineCase{"ProgressNegative", "progress -1 10", std::nullopt},
        LineCase{"ProgressBeyondInt64", "progress 1 9223372036854775808", std::nullopt},
        LineCase{"ProgressOneNumber", "progress 5", std::nullopt},
        LineCase{"ProgressThreeNumbers", "progress 1 2 3", std::nullopt},
        LineCase{"ProgressTwoSpaces", "progress  1 2", std::nullopt},
        LineCase{"ProgressTrailingSpace", "progress 1 2 ", std::nullopt},
        LineCase{"ProgressCarriageReturn", "progress 1 2\r", std::nullopt},
        LineCase{"ProgressHex", "progress 0x1 2", std::nullopt},
        LineCase{"ProgressWordOnly", "progress", std::nullopt},
        LineCase{"ProgressGlued", "progress5 10", std::nullopt},
        LineCase{"OtherWord", "progressive 1 2", std::nullopt},
        LineCase{"OtherCase", "Progress 1 2", std::nullopt},
        LineCase{"Empty", "", std::nullopt},
        LineCase{"Failure", "failure Nie zapisano filmu a.mp4: brak miejsca.",
                 ExportMessage::failure("Nie zapisano filmu a.mp4: brak miejsca.")},
        LineCase{"FailureOfNothing", "failure", std::nullopt},
        LineCase{"FailureEmpty", "failure ", std::nullopt},
        LineCase{"Kept", "kept Film a.mp4 zapisano do stuknięcia 16 z 435.",
                 ExportMessage::kept("Film a.mp4 zapisano do stuknięcia 16 z 435.")},
        LineCase{"KeptNothing", "kept", ExportMessage::kept("")},
        LineCase{"KeptGlued", "keptx", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// What one side writes, the other reads as it was meant; a sentence stays
// one line.
TEST(ExportLines, AreReadAsWritten)
{
    for (const ExportMessage& message :
         {ExportMessage::progress(0, 1), ExportMessage::progress(435, 555), ExportMessage::kept(""),
          ExportMessage::kept("Klatki do stuknięcia 3 są w katalogu f/4/."),
          ExportMessage::failure("Nie zapisano filmu „x”: brak miejsca.")}) {
        // lineOf ends the line with a line feed, which readExportLine does not expect, so it is
        // removed before reading.
        std::string line = lineOf(message);
        ASSERT_TRUE(line.ends_with('\n'));
        line.pop_back();
        EXPECT_EQ(readExportLine(line), message) << line;
    }
    // Each line-break character becomes one space, so "\r\n" leaves two. Left in, a break would
    // split the sentence and the rest would arrive as a line of its own.
    const std::string broken = lineOf(ExportMessage::failure("first\nsecond\r\nthird"));
    EXPECT_EQ(broken, "failure first second  third\n");
}

} // namespace
} // namespace stukniecia
