/*
 * Searches fixed folders for two font files and adds those found to fontconfig's application
 * fonts. The search runs once and its result is kept, while fontconfig's list is read anew at each
 * registration, since it can change in between.
 */
#include "canvas/TahomaFaces.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <filesystem>

namespace stukniecia {

namespace {

// Where Debian's package puts them, and where a locally built Wine would.
const std::vector<std::string> faceFolders = {"/usr/share/wine/fonts", "/usr/local/share/wine/fonts"};
constexpr const char* faceNames[] = {"tahoma.ttf", "tahomabd.ttf"};

bool registeredWithFontconfig(const std::string& file)
{
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    // The set can be null while no application font has been added, which counts as not
    // registered.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* registered = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &registered) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(registered), file.c_str()) == 0)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> findTahomaFaces(const std::vector<std::string>& folders)
{
    std::vector<std::string> files;
    for (const char* name : faceNames) {
        for (const std::string& folder : folders) {
            const std::filesystem::path file = std::filesystem::path(folder) / name;
            // With an error code passed, a missing or unreadable folder counts as no file instead
            // of throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                files.push_back(file.string());
                break;
            }
        }
    }
    return files;
}

const std::vector<std::string>& tahomaFaceFiles()
{
    // Filled on the first call, so a file installed later goes unnoticed until the program
    // restarts.
    static const std::vector<std::string> files = findTahomaFaces(faceFolders);
    return files;
}

const std::vector<std::string>& registerTahomaFaces()
{
    for (const std::string& file : tahomaFaceFiles()) {
        if (!registeredWithFontconfig(file))
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    return tahomaFaceFiles();
}

} // namespace stukniecia
