#pragma once

#include <cstdint>
#include <string>

namespace stukniecia {

// An amount of bytes as text: one decimal with the language's decimal point,
// in the largest of kB, MB, GB, TB (powers of 1000) that keeps it at 1 or
// more; whole bytes below 1 kB. In Polish 100,2 GB; 80,0 GB; 512 B.
std::string byteCountText(std::uint64_t bytes);

} // namespace stukniecia
