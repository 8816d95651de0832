#include "tests/support/QtTestMain.h"
#include "tests/ui/FormCreateTest.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>

namespace {

bool failNext = false;

} // namespace

void failNextFreeTypeStart()
{
    failNext = true;
}

// Linked into the program, this comes before the library's own, for Qt's
// text as for the picture's.
extern "C" FT_Error FT_Init_FreeType(FT_Library* library)
{
    if (failNext) {
        failNext = false;
        return FT_Err_Out_Of_Memory;
    }
    using Init = FT_Error (*)(FT_Library*);
    static const auto real = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "FT_Init_FreeType"));
    return real ? real(library) : FT_Err_Cannot_Open_Resource;
}

int main(int argc, char** argv)
{
    return runQtTests<FormCreateTest>(argc, argv);
}
