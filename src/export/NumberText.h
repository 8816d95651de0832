#pragma once

#include "export/ExportOptions.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stukniecia {

// The numbers the command line takes, read from what the user typed. Each
// reader refuses whatever does not match its rule whole, so that a typo is
// an error rather than a different run.

// Plain decimal digits and nothing else: no sign, no spaces, no "0x"; no
// value beyond 2^64 - 1.
std::optional<std::uint64_t> wholeNumber(std::string_view text);

// Up to seven digits, then at most three decimals after "." or ",", as a
// fraction in lowest terms ("29,97" is 2997/100, "30." is refused).
std::optional<FrameRate> decimalNumber(std::string_view text);

} // namespace stukniecia
