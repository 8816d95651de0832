#pragma once

#include "canvas/FontLibrary.h"
#include "failure/Failure.h"

#include <stdexcept>
#include <string>

namespace stukniecia::testing {

// Text in tests is drawn with this one face, never with what the machine has.
inline const std::string dejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline FontLibrary pinnedFonts()
{
    try {
        return FontLibrary::withFaceFile(dejaVuSansFile);
    } catch (const Failure& e) {
        throw std::runtime_error(std::string(e.what()) +
                                 " (the tests draw text with DejaVu Sans from fonts-dejavu-core; run scripts/setup)");
    }
}

} // namespace stukniecia::testing
