#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace stukniecia {

// Owners of FreeType's two handles. A face keeps the library it was opened
// with alive, so the faces may outlive the object that created them.
using FreeTypeLibrary = std::shared_ptr<FT_LibraryRec_>;

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// Throws Failure when FreeType cannot be started.
FreeTypeLibrary openFreeType();

} // namespace stukniecia
