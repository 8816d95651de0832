/*
 * Caches in two steps: family name to face file, then file and pixel size to an opened face.
 */
#include "canvas/FontLibrary.h"

#include "canvas/FontConfigLookup.h"

namespace stukniecia {

FontLibrary::FontLibrary() = default;

const std::string& FontLibrary::faceFile(const std::string& family)
{
    auto found = files_.find(family);
    if (found == files_.end())
        found = files_.emplace(family, lookUpFaceFile(family)).first;
    return found->second;
}

std::unique_ptr<Typefaces> programTypefaces()
{
    return std::make_unique<FontLibrary>();
}

FontFace& FontLibrary::face(const std::string& family, int pixelSize)
{
    const std::string& file = faceFile(family);
    // Keyed by file, so families that resolve to one file share faces. If opening throws, the
    // entry stays null and the next call tries again.
    std::unique_ptr<FontFace>& face = faces_[file][pixelSize];
    if (!face)
        face = std::make_unique<FontFace>(freeType_, file, pixelSize);
    return *face;
}

} // namespace stukniecia
