#pragma once

#include <string>

namespace stukniecia {

// The face file fontconfig gives for a family name when the face it finds
// really is of that family; otherwise the file of the system's default
// sans-serif face. fontconfig always finds *some* face, so its family has to
// be checked. Throws Failure when the system has no face at all.
std::string lookUpFaceFile(const std::string& family);

} // namespace stukniecia
