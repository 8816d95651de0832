/*
 * Turns a family name into the path of a face file. The name goes into a fontconfig pattern, the
 * best match comes back, and its file is used only if one of the face's own family names equals
 * the request, ignoring case. Otherwise the match for sans-serif is taken, and Failure is thrown
 * when that gives no file either.
 */
#include "canvas/FontConfigLookup.h"

#include "failure/Failure.h"
#include "language/Translation.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>

namespace stukniecia {

namespace {

struct PatternDestroyer {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Pattern bestMatch(const std::string& family)
{
    Pattern wanted(FcPatternCreate());
    if (!wanted)
        return nullptr;
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // whatever the pattern leaves unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, wanted.get(), &result));
}

// A face may carry its family name in several languages; any of them counts.
bool hasFamily(const FcPattern* face, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, fcText(family)) == 0)
            return true;
    }
    return false;
}

std::optional<std::string> fileOf(const FcPattern* face)
{
    FcChar8* file = nullptr;
    if (!face || FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
    return std::string(reinterpret_cast<const char*>(file));
}

} // namespace

std::string lookUpFaceFile(const std::string& family)
{
    const Pattern match = bestMatch(family);
    if (match && hasFamily(match.get(), family)) {
        if (auto file = fileOf(match.get()))
            return *file;
    }
    // No family check here: sans-serif is a generic alias, which the matched face need not carry
    // as its name.
    if (auto file = fileOf(bestMatch("sans-serif").get()))
        return *file;
    throw Failure(withArguments(
        translated("Fonts", "Nie znaleziono kroju „%1” ani domyślnego kroju bezszeryfowego"), {family}));
}

} // namespace stukniecia
