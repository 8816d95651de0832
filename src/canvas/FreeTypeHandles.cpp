#include "FreeTypeHandles.h"

#include <stdexcept>

namespace stukniecia {

FreeTypeLibrary openFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("Cannot start the FreeType library");
    return FreeTypeLibrary(library, FT_Done_FreeType);
}

} // namespace stukniecia
