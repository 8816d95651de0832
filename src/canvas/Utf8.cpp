/*
 * Decodes UTF-8 strictly: one function checks and measures the leading sequence, the other calls
 * it repeatedly, stepping past each result, or one byte on failure.
 */
#include "canvas/Utf8.h"

#include <cassert>
#include <cstdint>

namespace stukniecia {

Utf8Character firstUtf8Character(std::string_view text)
{
    assert(!text.empty());
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    // C0 and C1 are left out because they could begin only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        // Each continuation byte adds six bits: C5 82 gives 5, then 5 << 6 | 2 = 0x142.
        point = point << 6 | (byte(i) & 0x3F);
    }
    // E0 80 80 reaches here with point 0, below 0x800, and is refused as overlong.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {};
    return {length, point};
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character c = firstUtf8Character(text);
        decoded.push_back(c.length == 0 ? char32_t{0xFFFD} : c.point);
        text.remove_prefix(c.length == 0 ? 1 : c.length);
    }
    return decoded;
}

} // namespace stukniecia
