/*
 * Checks the text of failures: a table of messages runs through withFullStop, one named test per
 * row, and a thrown Failure is caught to compare its sentence.
 */
#include "failure/Failure.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

// `name` becomes the test's suffix, so it must be unique and made of letters and digits.
struct FullStopCase {
    const char* name;
    const char* message;
    const char* sentence;
};

class FullStop : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, IsAddedOnlyAfterACharacterSortingAfterAFullStop)
{
    EXPECT_EQ(withFullStop(GetParam().message), GetParam().sentence);
}

// The last byte decides, against the full stop's 0x2E: "!" (0x21) and ")" (0x29) sort before it
// and add nothing, "/" (0x2F) is the first that does. "ś" ends in 0x9B, which must compare as
// unsigned; as a negative char it would get no full stop.
INSTANTIATE_TEST_SUITE_P(Messages, FullStop,
                         testing::Values(FullStopCase{"Empty", "", ""},
                                         FullStopCase{"Letter", "Range check error", "Range check error."},
                                         FullStopCase{"FullStop", "gotowe.", "gotowe."},
                                         FullStopCase{"QuestionMark", "ile?", "ile?."},
                                         FullStopCase{"Bracket", "(100%)", "(100%)"},
                                         FullStopCase{"ExclamationMark", "koniec!", "koniec!"},
                                         FullStopCase{"CapitalLetter", "wolne 0 B", "wolne 0 B."},
                                         FullStopCase{"LetterBeyondAscii", "brak miejsca: ś", "brak miejsca: ś."},
                                         FullStopCase{"ClosingQuote", "„x.mp4”", "„x.mp4”."},
                                         FullStopCase{"Slash", "a/", "a/."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Failure, CarriesItsSentence)
{
    // Caught by its base class; a Failure not derived from it would escape and fail the test.
    try {
        throw Failure("Nie zapisano filmu x.mp4: brak pamięci.");
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Nie zapisano filmu x.mp4: brak pamięci.");
    }
}

} // namespace
} // namespace stukniecia
