#pragma once

#include "canvas/FreeTypeHandles.h"

#include <stdexcept>
#include <string>

namespace stukniecia::testing {

// What FreeType itself says of a face file, asked apart from the canvas's
// FontFace, which has no use for either answer.
class FaceFacts {
public:
    explicit FaceFacts(const std::string& file) : library_(openFreeType())
    {
        FT_Face face = nullptr;
        if (FT_New_Face(library_.get(), file.c_str(), 0, &face) != 0)
            throw std::runtime_error("FreeType cannot open the face " + file);
        face_.reset(face);
    }

    std::string family() const { return face_->family_name ? face_->family_name : ""; }

    // False when the face has no glyph of its own for the character, which
    // is then drawn as the face's missing-glyph box.
    bool hasGlyph(char32_t c) const { return FT_Get_Char_Index(face_.get(), c) != 0; }

private:
    FreeTypeLibrary library_; // outlives the face
    FreeTypeFace face_;
};

} // namespace stukniecia::testing
