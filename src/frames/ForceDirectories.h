#pragma once

#include <string>

namespace stukniecia {

// Makes sure `path` is a folder, creating every missing level from the top
// down (mode 0777 less the umask, as mkdir -p does). An existing folder, or a
// link to one, is left alone; a relative path resolves against the current
// directory and the empty path is the current directory.
//
// 0 when the path is a folder at the end; otherwise the errno of the level
// that could not be made (ENOTDIR where something other than a folder has
// its name).
int forceDirectories(const std::string& path);

} // namespace stukniecia
