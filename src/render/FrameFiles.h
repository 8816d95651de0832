#pragma once

#include "ForceDirectories.h"
#include "Snapshot.h"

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

// Creates the count folder as needed and writes the frame as a BMP file. The
// file appears whole or not at all, and a failed write keeps an older frame of
// that name. False on any failure; nothing is thrown or printed.
bool writeFrame(const Snapshot& picture, const std::string& folderText, std::int32_t guestCount,
                std::int32_t licznik) noexcept;

} // namespace stukniecia
