/*
 * Parses in one pass from the left, each step cutting what it has read off the view: blanks, sign,
 * base marker, then digits. The sign comes before the marker, so "-$1F" gives -31 while "$-1" is
 * no number.
 */
#include "controls/SpinText.h"

#include <limits>

namespace stukniecia {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

int digitValue(QChar c, int base)
{
    // Starting from `base` makes an unknown character fail the final test, just as "a" (10) does
    // in base 10.
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Strips the hexadecimal marker, if any, and says which base the rest is in.
int takeBase(QStringView& text)
{
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X')) {
        text = text.sliced(1);
        return 16;
    }
    if (text.startsWith(u"0x") || text.startsWith(u"0X")) {
        text = text.sliced(2);
        return 16;
    }
    return 10;
}

} // namespace

std::optional<std::int32_t> parseSpinText(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);

    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    const int base = takeBase(text);
    // Also catches a lone sign or marker, such as "-" or "$".
    if (text.isEmpty())
        return std::nullopt;

    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (QChar c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the magnitude cannot overflow 64 bits however long the text
        // is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace stukniecia
