#pragma once

// The least a program can do to put a file's bytes on disk: open, write
// until done, close. The plain side of the file benchmarks.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Opens `path` with O_WRONLY | O_CREAT | O_CLOEXEC | `createFlags` (0644),
// writes all of `bytes`, closes. False when any step failed, errno telling
// why.
bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, int createFlags);

} // namespace bench
