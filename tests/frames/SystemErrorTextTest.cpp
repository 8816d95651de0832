#include "frames/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace stukniecia {
namespace {

TEST(SystemErrorText, NamesTheReasonsAFrameMeetsInPolish)
{
    EXPECT_EQ("brak miejsca na dysku", systemErrorText(ENOSPC));
    EXPECT_EQ("plik byłby za duży", systemErrorText(EFBIG));
    EXPECT_EQ(systemErrorText(EACCES), systemErrorText(EPERM));
    // Each phrase ends a sentence the caller closes.
    for (int error : {ENOSPC, EDQUOT, EFBIG, EACCES, EROFS, EISDIR, ENOTDIR, ENOENT, ENAMETOOLONG, EIO, 0, 9999}) {
        const std::string text = systemErrorText(error);
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.front() >= 'a' && text.front() <= 'z');
        EXPECT_NE('.', text.back());
    }
    EXPECT_EQ("błąd systemu nr 9999", systemErrorText(9999)) << "an unknown number is still shown";
}

// The path as it was given, the bytes that are not UTF-8 shown escaped.
TEST(SystemErrorText, FileFailureNamesThePathAndTheReason)
{
    EXPECT_STREQ("Nie zapisano klatki /ścieżka/10/4.bmp: brak miejsca na dysku.",
                 fileFailure("Nie zapisano klatki %1: %2.", "/ścieżka/10/4.bmp", ENOSPC).what());
    EXPECT_STREQ("Nie zapisano filmu /tmp/\\xfe\\n.gif: za długa nazwa.",
                 fileFailure("Nie zapisano filmu %1: %2.", "/tmp/\xfe\n.gif", ENAMETOOLONG).what());
}

} // namespace
} // namespace stukniecia
