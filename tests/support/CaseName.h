#pragma once

#include <string>
#include <string_view>

namespace stukniecia::testing {

// A parameterised case's name, which GoogleTest takes only of letters,
// digits and underscores, from the words that say what the case is: each
// word's first letter upper case, what is neither letter nor digit left out
// ("a byte no UTF-8 has" becomes "AByteNoUTF8Has").
inline std::string caseName(std::string_view words)
{
    std::string name;
    bool wordStarts = true;
    for (const char c : words) {
        if (c == '\'') // "an escape's" is "AnEscapes"
            continue;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9')) {
            wordStarts = true;
            continue;
        }
        name += wordStarts && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStarts = false;
    }
    return name;
}

} // namespace stukniecia::testing
