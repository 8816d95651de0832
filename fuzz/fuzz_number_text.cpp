// The command line's number readers against a plain reading of their rules:
// wholeNumber (--guests, --seed) and decimalNumber (--fps, --hold). The input
// is the argument's bytes, as the command line hands them over.
#include "export/NumberText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const std::string& s)
{
    for (const char c : s)
        if (!isDigit(c))
            return false;
    return true;
}

// One or more ASCII digits whose value is at most 2^64 - 1, leading zeros
// allowed.
std::optional<std::uint64_t> wholeReference(const std::string& s)
{
    if (s.empty() || !allDigits(s))
        return std::nullopt;
    unsigned __int128 value = 0;
    for (const char c : s) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > UINT64_MAX)
            return std::nullopt;
    }
    return static_cast<std::uint64_t>(value);
}

// One to seven digits, then optionally "." or "," and one to three digits.
struct Decimal {
    std::int64_t whole = 0;
    std::int64_t decimals = 0;
    std::int64_t scale = 1; // 10 to the number of decimals
};

std::optional<Decimal> decimalReference(const std::string& s)
{
    const std::size_t at = s.find_first_of(".,");
    const std::string whole = s.substr(0, at);
    const std::string decimals = at == std::string::npos ? std::string() : s.substr(at + 1);
    if (whole.empty() || whole.size() > 7 || !allDigits(whole))
        return std::nullopt;
    if (at != std::string::npos && (decimals.empty() || decimals.size() > 3 || !allDigits(decimals)))
        return std::nullopt;
    Decimal d;
    for (const char c : whole)
        d.whole = d.whole * 10 + (c - '0');
    for (const char c : decimals) {
        d.decimals = d.decimals * 10 + (c - '0');
        d.scale *= 10;
    }
    return d;
}

// The fraction read is the decimal's value, in lowest terms.
bool sameValue(const stukniecia::FrameRate& read, const Decimal& d)
{
    return read.den > 0 && std::gcd(read.num, read.den) == 1
        && read.num * d.scale == (d.whole * d.scale + d.decimals) * read.den;
}

[[noreturn]] void mismatch(const std::string& text, const char* reader, const std::string& read, const std::string& rules)
{
    std::fprintf(stderr, "%s(\"%s\") gives %s, the rules say %s\n", reader, text.c_str(), read.c_str(),
                 rules.c_str());
    std::abort();
}

std::string shown(const std::optional<std::uint64_t>& value)
{
    return value ? std::to_string(*value) : std::string("not a number");
}

std::string shown(const std::optional<stukniecia::FrameRate>& value)
{
    return value ? std::to_string(value->num) + "/" + std::to_string(value->den) : std::string("not a number");
}

std::string shown(const std::optional<Decimal>& value)
{
    return value ? std::to_string(value->whole * value->scale + value->decimals) + "/" + std::to_string(value->scale)
                 : std::string("not a number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string& units = text;

    const auto whole = stukniecia::wholeNumber(text);
    const auto wholeExpected = wholeReference(units);
    if (whole != wholeExpected)
        mismatch(text, "wholeNumber", shown(whole), shown(wholeExpected));

    const auto decimal = stukniecia::decimalNumber(text);
    const auto decimalExpected = decimalReference(units);
    if (decimal.has_value() != decimalExpected.has_value() || (decimal && !sameValue(*decimal, *decimalExpected)))
        mismatch(text, "decimalNumber", shown(decimal), shown(decimalExpected));
    return 0;
}
