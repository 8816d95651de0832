#include "export/ByteCount.h"

#include "language/Translation.h"

namespace stukniecia {

std::string byteCountText(std::uint64_t bytes)
{
    if (bytes < 1000)
        return std::to_string(bytes) + " B";
    static constexpr const char* units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // 999,96 kB would show as 1000,0 kB: such a value goes up a unit too.
    while (value >= 999.95 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    return decimalText(value, 1) + ' ' + units[unit];
}

} // namespace stukniecia
