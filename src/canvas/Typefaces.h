#pragma once

#include "canvas/Typeface.h"

#include <memory>
#include <string>

namespace stukniecia {

// Where the canvas gets the face of a font family at a pixel size. Each face
// handed out lives as long as the Typefaces.
class Typefaces {
public:
    virtual ~Typefaces() = default;
    virtual Typeface& face(const std::string& family, int pixelSize) = 0;
};

// The faces the program writes its captions with: the system's, through
// FreeType and fontconfig (FontLibrary); in the browser, which has neither,
// the same glyphs rendered so when the page was built (src/web).
std::unique_ptr<Typefaces> programTypefaces();

} // namespace stukniecia
