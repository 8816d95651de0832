#include "frames/FileName.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace stukniecia {
namespace {

struct NameCase {
    const char* what;
    std::string bytes;
    std::string shown;
};

const NameCase nameCases[] = {
    {"plain", "klatki/4/1.bmp", "klatki/4/1.bmp"},
    {"Polish letters", "zażółć gęślą jaźń", "zażółć gęślą jaźń"},
    {"beyond the basic plane", "\xf0\x9f\x8d\xba.gif", "\xf0\x9f\x8d\xba.gif"},
    {"a byte no UTF-8 has", "\xfe.gif", "\\xfe.gif"},
    {"another", "\xff", "\\xff"},
    {"U+FFFD itself", "\xef\xbf\xbd.gif", "\xef\xbf\xbd.gif"},
    {"newline and tab", "d\ne\xff\t", "d\\ne\\xff\\t"},
    {"other control characters", std::string("a\x01\x7f", 3) + std::string(1, '\0') + "b",
     std::string("a\\x01\\x7f\\x00b")},
    {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"a surrogate encoded", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"a sequence cut short", "\xe2\x82", "\\xe2\\x82"},
    {"a lead byte before a valid one", "\xe2z\xc5\x82", "\\xe2zł"},
    {"an escape's own text", "\xed\xb3\xbe", "\\xed\\xb3\\xbe"},
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

// Through text and back, every name is the bytes it was.
TEST_P(FileNames, ComeBackAsTheirBytesAndAreShownAsThem)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(nameAsBytes(nameAsText(c.bytes)), c.bytes);
    EXPECT_EQ(shownName(c.bytes), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNames, ::testing::ValuesIn(nameCases),
                         [](const auto& info) { return testing::caseName(info.param.what); });

// Names that differ stay apart as text: none becomes another's look-alike.
TEST(FileNameText, DifferentNamesAreDifferentTexts)
{
    std::set<std::u16string> texts;
    for (const NameCase& c : nameCases)
        EXPECT_TRUE(texts.insert(nameAsText(c.bytes)).second) << c.what;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        EXPECT_TRUE(texts.insert(nameAsText(std::string(1, static_cast<char>(byte)) + "x")).second) << byte;
}

// Text that holds no escape is written as UTF-8; a surrogate that no pair
// or escape explains has no bytes of its own.
TEST(FileNameText, TextIsWrittenAsUtf8)
{
    EXPECT_EQ(nameAsBytes(u"ł\U0001F37A"), "ł\xf0\x9f\x8d\xba");
    EXPECT_EQ(nameAsBytes(u"a\xd800" "b"), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(nameAsBytes(u"\xdc7f"), "\xef\xbf\xbd") << "below the escapes";
}

} // namespace
} // namespace stukniecia
