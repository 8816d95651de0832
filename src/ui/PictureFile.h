#pragma once

#include "canvas/Snapshot.h"

#include <QString>

namespace stukniecia {

// Saves the picture at `path`, of the kind its extension names (in any
// letter case): ".bmp" byte for byte the frame file of that picture, ".jpg"
// or ".jpeg" JPEG, ".png" or none PNG with exactly its pixels; any other
// extension is refused. The file appears whole or not at all, and an
// older file at the path stays when the save fails; the failure throws
// Failure with the sentence that tells the user why not.
void savePictureFile(const Snapshot& picture, const QString& path);

} // namespace stukniecia
