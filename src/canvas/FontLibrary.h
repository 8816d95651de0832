#pragma once

#include "canvas/FontFace.h"
#include "canvas/FreeTypeHandles.h"
#include "canvas/Typefaces.h"

#include <map>
#include <memory>
#include <string>

namespace stukniecia {

// Finds the face file for a family name and keeps every face it opened, one
// per file and pixel size, for the life of the library.
class FontLibrary : public Typefaces {
public:
    // Families are looked up through fontconfig. A family the system does not
    // have is drawn with the system's default sans-serif face.
    FontLibrary();

    // The face file used for a family name.
    const std::string& faceFile(const std::string& family);

    FontFace& face(const std::string& family, int pixelSize) override;

private:
    FreeTypeLibrary freeType_ = openFreeType();
    std::map<std::string, std::string> files_;  // family -> face file
    std::map<std::string, std::map<int, std::unique_ptr<FontFace>>> faces_;  // file -> pixels -> face
};

} // namespace stukniecia
