/*
 * Converts file names between raw bytes, UTF-16 text and a printable form. The first two
 * conversions are a pair: nameAsText walks the bytes one decoded character at a time and hides
 * each undecodable byte in a lone low surrogate, and nameAsBytes turns those surrogates back into
 * the same bytes. shownName uses the same walk but writes escapes for a reader, so its result is
 * for messages and not for opening files.
 */
#include "frames/FileName.h"

#include "canvas/Utf8.h"

#include <cstdint>

namespace stukniecia {

namespace {

constexpr char16_t escapeBase = 0xDC00; // + the byte, 0x80 to 0xFF

// Points from 0x10000 up need two units: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
// give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
void appendUtf16(std::u16string& text, char32_t point)
{
    if (point < 0x10000) {
        text += static_cast<char16_t>(point);
        return;
    }
    point -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (point >> 10));
    text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

void appendUtf8(std::string& bytes, char32_t point)
{
    if (point < 0x80) {
        bytes += static_cast<char>(point);
    } else if (point < 0x800) {
        bytes += static_cast<char>(0xC0 | point >> 6);
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes += static_cast<char>(0xE0 | point >> 12);
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | point >> 18);
        bytes += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    }
}

void appendHexEscape(std::string& shown, std::uint8_t byte)
{
    constexpr char digits[] = "0123456789abcdef";
    shown += "\\x";
    shown += digits[byte >> 4];
    shown += digits[byte & 0xF];
}

} // namespace

std::u16string nameAsText(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Character decoded = firstUtf8Character(bytes);
        if (decoded.length == 0) {
            // The cast to an unsigned byte matters where char is signed: byte 0xE9 must give
            // 0xDCE9, while its negative char value would land below escapeBase. Only one byte is
            // consumed, so decoding resumes at the very next one.
            text += static_cast<char16_t>(escapeBase + static_cast<std::uint8_t>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        appendUtf16(text, decoded.point);
        bytes.remove_prefix(decoded.length);
    }
    return text;
}

std::string nameAsBytes(std::u16string_view text)
{
    std::string bytes;
    // Only a lower bound, since one unit can become up to three bytes; the string grows as needed.
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF) {
            bytes += static_cast<char>(unit - escapeBase);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            appendUtf8(bytes, 0x10000 + (static_cast<char32_t>(unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half must be skipped here, because it can itself look like an escape:
            // U+10080 is 0xD800 0xDC80, and 0xDC80 alone would become byte 0x80.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(bytes, 0xFFFD);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::string shownName(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Character decoded = firstUtf8Character(bytes);
        // Control characters here are below 0x80 and so a single byte long, which lets them share
        // the one-byte step with undecodable bytes.
        if (decoded.length == 0 || decoded.point < 0x20 || decoded.point == 0x7F) {
            const auto byte = static_cast<std::uint8_t>(bytes.front());
            if (byte == '\n')
                shown += "\\n";
            else if (byte == '\t')
                shown += "\\t";
            else
                appendHexEscape(shown, byte);
            bytes.remove_prefix(1);
            continue;
        }
        shown.append(bytes.substr(0, decoded.length));
        bytes.remove_prefix(decoded.length);
    }
    return shown;
}

} // namespace stukniecia
