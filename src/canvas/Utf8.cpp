#include "canvas/Utf8.h"

namespace stukniecia {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Lead {
    int length = 0;        // bytes in the sequence, 0 for an invalid lead byte
    char32_t bits = 0;     // the lead byte's share of the code point
    char32_t minimum = 0;  // smallest code point that needs this length
};

Lead readLead(unsigned char byte)
{
    if (byte < 0x80)
        return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {4, byte & 0x07u, 0x10000};
    return {};
}

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = readLead(static_cast<unsigned char>(text[i]));
        char32_t c = lead.bits;
        int taken = 1;
        while (taken < lead.length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
            ++taken;
        }
        if (lead.length == 0 || taken < lead.length || c < lead.minimum || !isScalarValue(c)) {
            decoded.push_back(replacement);
            ++i;
        } else {
            decoded.push_back(c);
            i += taken;
        }
    }
    return decoded;
}

} // namespace stukniecia
