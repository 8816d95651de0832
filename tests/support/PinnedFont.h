#pragma once

#include "canvas/FontFace.h"
#include "canvas/FreeTypeHandles.h"
#include "canvas/Typefaces.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace stukniecia::testing {

// Text in tests is drawn with this one face, never with what the machine has.
inline const std::string dejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Every family drawn with that face, at each size asked for.
class PinnedFonts : public Typefaces {
public:
    PinnedFonts()
    {
        if (!std::filesystem::is_regular_file(dejaVuSansFile))
            throw std::runtime_error("no " + dejaVuSansFile +
                                     " (the tests draw text with DejaVu Sans from fonts-dejavu-core; run scripts/setup)");
    }

    FontFace& face(const std::string&, int pixelSize) override
    {
        std::unique_ptr<FontFace>& face = faces_[pixelSize];
        if (!face)
            face = std::make_unique<FontFace>(freeType_, dejaVuSansFile, pixelSize);
        return *face;
    }

private:
    FreeTypeLibrary freeType_ = openFreeType();
    std::map<int, std::unique_ptr<FontFace>> faces_;
};

} // namespace stukniecia::testing
