#pragma once

#include "canvas/Snapshot.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace stukniecia::testing {

// The frame files read back, to check what the program wrote. Only files in
// exactly the program's layout are taken, pixels as 0xFFRRGGBB, top row
// first: every header field as the frames have it, the length the header
// says, every fourth pixel byte 0. Anything else, or a file that cannot be
// read, gives no value, so a frame written wrong in any byte does not pass
// for a picture. The sizes are held against the file's length before
// anything is allocated for them.
std::optional<Snapshot> readBmp(const std::string& path);

// The same for a whole file in memory.
std::optional<Snapshot> decodeBmp(std::span<const std::uint8_t> file);

} // namespace stukniecia::testing
