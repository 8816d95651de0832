/*
 * Pins the text byteCountText gives from 0 to the largest 64-bit count, rounding and changes of
 * unit included.
 */
#include "export/ByteCount.h"

#include <gtest/gtest.h>

namespace stukniecia {
namespace {

TEST(ByteCountText, OneDecimalWithACommaInTheLargestUnitThatKeepsItAtOne)
{
    EXPECT_EQ(byteCountText(0), "0 B");
    EXPECT_EQ(byteCountText(999), "999 B");
    EXPECT_EQ(byteCountText(1000), "1,0 kB");
    EXPECT_EQ(byteCountText(5'242'934), "5,2 MB");
    EXPECT_EQ(byteCountText(999'960), "1,0 MB"); // not 1000,0 kB
    EXPECT_EQ(byteCountText(100'191'468'740), "100,2 GB");
    EXPECT_EQ(byteCountText(80'000'000'000), "80,0 GB");
    // The count is about 18.447 × 10^18, which rounds down to 18,4.
    EXPECT_EQ(byteCountText(UINT64_MAX), "18,4 EB");
}

} // namespace
} // namespace stukniecia
