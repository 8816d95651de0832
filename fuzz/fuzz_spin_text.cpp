// parseSpinText against a plain reading of the rules it implements. The input
// is taken as UTF-8, as text pasted into the field would arrive; invalid
// sequences become U+FFFD.
#include "controls/SpinText.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isAsciiDigit(char16_t c, int base)
{
    if (c >= u'0' && c <= u'9')
        return true;
    return base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
}

// Blanks, a sign, a base marker, digits; then the digits' value, with the
// leading zeros dropped, must fit the signed 32-bit range.
std::optional<std::int32_t> reference(const std::u16string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    int base = 10;
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == s.size())
        return std::nullopt;
    std::string digits;
    for (; i < s.size(); ++i) {
        if (!isAsciiDigit(s[i], base))
            return std::nullopt;
        if (!digits.empty() || s[i] != u'0')
            digits += static_cast<char>(s[i]);
    }
    if (digits.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    const unsigned long long magnitude = digits.empty() ? 0 : std::stoull(digits, nullptr, base);
    const unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
    if (magnitude > limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude));
}

std::string shown(const std::optional<std::int32_t>& value)
{
    return value ? std::to_string(*value) : std::string("not a number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    const auto parsed = stukniecia::parseSpinText(text);
    const auto expected = reference(units);
    if (parsed != expected) {
        std::fprintf(stderr, "parseSpinText(\"%s\") gives %s, the rules say %s\n", text.toUtf8().constData(),
                     shown(parsed).c_str(), shown(expected).c_str());
        std::abort();
    }
    return 0;
}
