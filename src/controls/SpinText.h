#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace stukniecia {

// Reads a spin field's text as a whole number: leading blanks, one optional
// sign, then decimal digits or hexadecimal digits after "$", "x" or "0x".
// The signed value must fit 32 bits. Anything else, a trailing blank
// included, is not a number.
std::optional<std::int32_t> parseSpinText(QStringView text);

} // namespace stukniecia
