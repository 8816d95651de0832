#include "FreeTypeHandles.h"

#include "Translation.h"

#include <stdexcept>

namespace stukniecia {

FreeTypeLibrary openFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error(translated("Fonts", "Nie można uruchomić biblioteki FreeType"));
    return FreeTypeLibrary(library, FT_Done_FreeType);
}

} // namespace stukniecia
