#pragma once

#include <string>
#include <string_view>

namespace stukniecia {

// The code points of UTF-8 text. A byte that does not begin a well-formed
// sequence (stray continuation, truncated, overlong, surrogate or past
// U+10FFFF) becomes U+FFFD and decoding goes on with the next byte.
std::u32string decodeUtf8(std::string_view text);

} // namespace stukniecia
