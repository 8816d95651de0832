/*
 * Starts FreeType and ties its shutdown to the last holder of the shared pointer.
 */
#include "canvas/FreeTypeHandles.h"

#include "failure/Failure.h"
#include "language/Translation.h"

namespace stukniecia {

FreeTypeLibrary openFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Failure(translated("Fonts", "Nie można uruchomić biblioteki FreeType"));
    return FreeTypeLibrary(library, FT_Done_FreeType);
}

} // namespace stukniecia
