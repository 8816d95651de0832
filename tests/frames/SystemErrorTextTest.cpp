#include "SystemErrorText.h"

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

TEST(SystemErrorText, FrameFailureMessageNamesTheFrameOrTheFolder)
{
    EXPECT_EQ("Nie zapisano klatki /ścieżka/10/4.bmp: brak miejsca na dysku.",
              frameFailureMessage({"/ścieżka/10/4.bmp", ENOSPC}));
    EXPECT_EQ("Nie zapisano klatki w katalogu /proc/-1/: nie ma takiego katalogu.",
              frameFailureMessage({"/proc/-1/", ENOENT}));
    EXPECT_EQ("Nie zapisano klatki: brak pamięci.", frameFailureMessage({"", ENOMEM}));
}

} // namespace
} // namespace stukniecia
