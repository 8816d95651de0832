#pragma once

#include <cstdint>
#include <string>

namespace stukniecia {

// Frames go to <folder text><guest count>/<clink number>.bmp. The folder text
// is the user's and is used unchanged as a prefix: without a trailing "/" the
// count joins its last name ("/tmp/out" gives "/tmp/out4/3.bmp"), and the
// empty text means the current directory.

// The user's home folder followed by "/Stukniecia/"; "Stukniecia/" when the
// home folder cannot be found.
std::string defaultFolderText();

// folderText + decimal(guestCount) + "/"
std::string countFolder(const std::string& folderText, std::int32_t guestCount);

// countFolder + decimal(licznik) + ".bmp"
std::string framePath(const std::string& folderText, std::int32_t guestCount, std::int32_t licznik);

} // namespace stukniecia
