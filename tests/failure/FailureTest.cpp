#include "failure/Failure.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

struct FullStopCase {
    const char* message;
    const char* sentence;
};

class FullStop : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, IsAddedOnlyAfterACharacterSortingAfterAFullStop)
{
    EXPECT_EQ(withFullStop(GetParam().message), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(Messages, FullStop,
                         testing::Values(FullStopCase{"", ""}, FullStopCase{"Range check error", "Range check error."},
                                         FullStopCase{"gotowe.", "gotowe."}, FullStopCase{"ile?", "ile?."},
                                         FullStopCase{"(100%)", "(100%)"}, FullStopCase{"koniec!", "koniec!"},
                                         FullStopCase{"wolne 0 B", "wolne 0 B."},
                                         FullStopCase{"brak miejsca: ś", "brak miejsca: ś."},
                                         FullStopCase{"„x.mp4”", "„x.mp4”."}, FullStopCase{"a/", "a/."}));

TEST(Failure, CarriesItsSentence)
{
    try {
        throw Failure("Nie zapisano filmu x.mp4: brak pamięci.");
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Nie zapisano filmu x.mp4: brak pamięci.");
    }
}

} // namespace
} // namespace stukniecia
