#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stukniecia {

// The character UTF-8 text begins with: its length in bytes and its code
// point, or length 0 where the first byte begins no well-formed sequence
// (a stray continuation, a sequence cut short, overlong, a surrogate or past
// U+10FFFF). Text that is not UTF-8 is then taken a byte at a time, as each
// caller needs it: drawn as U+FFFD, kept as the byte of a file name.
struct Utf8Character {
    std::size_t length = 0;
    char32_t point = 0;
};
Utf8Character firstUtf8Character(std::string_view text);

// The code points of UTF-8 text, each byte that begins no well-formed
// sequence as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace stukniecia
