#include "canvas/Utf8.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

TEST(Utf8, DecodesWellFormedText)
{
    EXPECT_EQ(decodeUtf8("Ab1 "), U"Ab1 ");
    EXPECT_EQ(decodeUtf8("Ilość stuknięć"), U"Ilo\u015B\u0107 stukni\u0119\u0107");
    EXPECT_EQ(decodeUtf8("\xE2\x82\xAC\xF0\x9F\x8D\xB7"), U"\u20AC\U0001F377");
    EXPECT_EQ(decodeUtf8(""), U"");
}

TEST(Utf8, EachBadByteBecomesOneReplacement)
{
    const struct {
        const char* bytes;
        std::u32string decoded;
    } cases[] = {
        {"a\x80z", U"a\uFFFDz"},                          // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                    // overlong "/"
        {"x\xE2\x82", U"x\uFFFD\uFFFD"},                  // cut short at the end
        {"\xC5" "A", U"\uFFFDA"},                         // cut short before a new character
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},          // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.bytes;
}

} // namespace
} // namespace stukniecia
