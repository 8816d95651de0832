#pragma once

#include "ForceDirectories.h"
#include "FrameWriter.h"
#include "Snapshot.h"

#include <cstdint>
#include <optional>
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

// One frame written as FrameWriter does; a run's frames go through one
// FrameWriter, which encodes only what changed between them. Empty when the
// frame was written.
[[nodiscard]] std::optional<FrameFailure> writeFrame(const Snapshot& picture, const std::string& folderText,
                                                     std::int32_t guestCount, std::int32_t licznik) noexcept;

} // namespace stukniecia
