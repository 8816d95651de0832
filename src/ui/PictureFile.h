#pragma once

#include "Snapshot.h"

#include <QString>

#include <optional>

namespace stukniecia {

// Saves the picture at `path`: as BMP when the name ends in ".bmp" (in any
// letter case), byte for byte the frame file of that picture; as PNG with
// exactly its pixels otherwise. The file appears whole or not at all, and an
// older file at the path stays when the save fails. Empty on success, else
// the sentence that tells the user why not.
std::optional<QString> savePictureFile(const Snapshot& picture, const QString& path);

} // namespace stukniecia
