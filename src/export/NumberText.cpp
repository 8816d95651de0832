/*
 * Reads typed numbers exactly, with no floating point, and gives an empty optional for text that
 * breaks the form; decimalNumber cuts at the separator and passes the pieces to wholeNumber.
 */
#include "export/NumberText.h"

#include <charconv>
#include <numeric>

namespace stukniecia {

std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // After the digit check only overflow can fail here: 18446744073709551616 is one too many.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<FrameRate> decimalNumber(std::string_view text)
{
    std::size_t at = text.find('.');
    if (at == std::string_view::npos)
        at = text.find(',');
    const std::string_view whole = text.substr(0, at);
    const std::string_view decimals = at != std::string_view::npos ? text.substr(at + 1) : std::string_view();
    // These limits keep the numerator below 10^10, far inside 64 bits. An empty whole part passes
    // here, but wholeNumber refuses it, so ".5" is no number.
    if (whole.size() > 7 || decimals.size() > 3 || (at != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    const auto wholePart = wholeNumber(whole);
    const auto decimalPart = decimals.empty() ? std::optional<std::uint64_t>(0) : wholeNumber(decimals);
    if (!wholePart || !decimalPart)
        return std::nullopt;
    std::int64_t den = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i)
        den *= 10;
    // "25.50" becomes 2550/100, the divisor is 50 and the result 51/2; "0" gives 0/1.
    const std::int64_t num = static_cast<std::int64_t>(*wholePart) * den + static_cast<std::int64_t>(*decimalPart);
    const std::int64_t divisor = std::gcd(num, den);
    return FrameRate{num / divisor, den / divisor};
}

} // namespace stukniecia
