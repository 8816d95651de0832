/*
 * Turns typed text into exact numbers, without floating point: whole numbers as integers, decimals
 * as a reduced fraction.
 */
#include "app/NumberText.h"

#include <numeric>

namespace stukniecia {

std::optional<std::uint64_t> wholeNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Checked by hand because toULongLong() would also accept a sign or surrounding spaces.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

std::optional<FrameRate> decimalNumber(const QString& text)
{
    qsizetype at = text.indexOf(u'.');
    if (at < 0)
        at = text.indexOf(u',');
    const QString whole = at >= 0 ? text.left(at) : text;
    const QString decimals = at >= 0 ? text.mid(at + 1) : QString();
    // The limits keep the arithmetic small: the largest input, 9999999.999, gives a numerator of
    // 9999999999. They also refuse "25." with nothing after the point.
    if (whole.size() > 7 || decimals.size() > 3 || (at >= 0 && decimals.isEmpty()))
        return std::nullopt;
    const auto wholePart = wholeNumber(whole);
    const auto decimalPart = decimals.isEmpty() ? std::optional<std::uint64_t>(0) : wholeNumber(decimals);
    if (!wholePart || !decimalPart)
        return std::nullopt;
    std::int64_t den = 1;
    for (qsizetype i = 0; i < decimals.size(); ++i)
        den *= 10;
    const std::int64_t num = static_cast<std::int64_t>(*wholePart) * den + static_cast<std::int64_t>(*decimalPart);
    // "29.970" gives 29970/1000, and the divisor 10 makes it 2997/100. Zero comes out as 0/1.
    const std::int64_t divisor = std::gcd(num, den);
    return FrameRate{num / divisor, den / divisor};
}

} // namespace stukniecia
