#include "canvas/FontLibrary.h"

#include "canvas/FontConfigLookup.h"
#include "failure/Failure.h"
#include "language/Translation.h"

#include <filesystem>

namespace stukniecia {

FontLibrary::FontLibrary() : FontLibrary(std::nullopt) {}

FontLibrary::FontLibrary(std::optional<std::string> pinnedFile) : pinnedFile_(std::move(pinnedFile)) {}

FontLibrary FontLibrary::withFaceFile(std::string file)
{
    if (!std::filesystem::is_regular_file(file))
        throw Failure(withArguments(translated("Fonts", "Nie ma pliku kroju %1"), {file}));
    return FontLibrary(std::move(file));
}

const std::string& FontLibrary::faceFile(const std::string& family)
{
    if (pinnedFile_)
        return *pinnedFile_;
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
    std::unique_ptr<FontFace>& face = faces_[file][pixelSize];
    if (!face)
        face = std::make_unique<FontFace>(freeType_, file, pixelSize);
    return *face;
}

} // namespace stukniecia
