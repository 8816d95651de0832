/*
 * Checks text lookup, number formatting and argument filling. The language installed with
 * useLanguage is shared state that both translated and decimalText read, so the fixture puts the
 * default back after its tests. The tests outside the fixture install nothing and count on the
 * Polish decimal comma being in force.
 */
#include "language/Translation.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

// The hook as the program leaves it for each test: no language installed.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { useLanguage(Language{}); }
};

std::string withContext(const char* context, const char* source)
{
    return std::string("[") + context + "] " + source;
}

TEST_F(TranslationTest, TextsStayPolishUntilALanguageIsInstalled)
{
    EXPECT_EQ(translated("Frames", "Nie zapisano klatki %1: %2"), "Nie zapisano klatki %1: %2");
    EXPECT_EQ(decimalText(21.44, 1), "21,4");
}

TEST_F(TranslationTest, InstalledLanguageGivesTheTextsAndItsDecimalPoint)
{
    useLanguage({&withContext, '.'});
    EXPECT_EQ(translated("Frames", "tekst"), "[Frames] tekst");
    EXPECT_EQ(decimalText(21.44, 1), "21.4");
}

TEST(DecimalText, RoundsToTheDecimalsAsked)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 100.25 and -1.25 are exact in binary, so they are real ties and go to the even digit, 100,2
    // and -1,2. 999.95 carries into a fourth integer digit, and 1e15 is written out without an
    // exponent.
    for (const Case& c : {Case{0.0, 1, "0,0"}, Case{999.95, 1, "1000,0"}, Case{100.25, 1, "100,2"},
                          Case{29.97, 2, "29,97"}, Case{7.6, 0, "8"}, Case{-1.25, 1, "-1,2"}, Case{1e15, 1, "1000000000000000,0"}})
        EXPECT_EQ(decimalText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

TEST(WithArguments, EachPercentNumberTakesItsArgument)
{
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* result;
    };
    // Brace initialization keeps the argument lists' backing arrays alive as long as this array.
    const Case cases[] = {
        {"Nie zapisano klatki %1: %2", {"1.bmp", "brak miejsca"}, "Nie zapisano klatki 1.bmp: brak miejsca"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        // An argument is put in as it is, its own %1 included.
        {"%1 and %2", {"%2", "y"}, "%2 and y"},
        // What has no argument stays.
        {"%3 %1 100% %", {"a"}, "%3 a 100% %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withArguments(c.text, c.arguments), c.result) << c.text;
}

} // namespace
} // namespace stukniecia
