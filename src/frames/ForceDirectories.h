#pragma once

#include <string>

namespace stukniecia {

// Makes sure `path` is a folder, creating every missing level from the top
// down (mode 0777 less the umask, as mkdir -p does). An existing folder, or a
// link to one, is left alone; a relative path resolves against the current
// directory and the empty path is the current directory.
//
// Where a level cannot be made it throws Failure, `sentence` with %1 the
// whole path and %2 why its level failed (fileFailure): something other than a
// folder has its name, a symbolic link there leads nowhere, or the level
// could not be made, for the system's reason.
void forceDirectories(const std::string& path, const std::string& sentence);

} // namespace stukniecia
