/*
 * Checks the search for the Tahoma face files and their registration with fontconfig. The
 * FaceFolders tests search two temporary folders filled with dummy files. The InstalledTahoma
 * tests use the faces installed on the machine and fontconfig's current configuration, which the
 * whole process shares, so a registration can outlast the test that made it.
 */
#include "canvas/TahomaFaces.h"

#include "canvas/FontConfigLookup.h"
#include "canvas/FontLibrary.h"

#include "tests/support/FaceFacts.h"
#include "tests/support/TemporaryFolder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace stukniecia {
namespace {

namespace fs = std::filesystem;

// Two folders that may each hold some of the face files.
class FaceFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(first);
        fs::create_directories(second);
    }

    // The content is no font, so these tests rely on the search going by name and kind of file
    // alone.
    static void put(const fs::path& folder, const char* name) { std::ofstream(folder / name) << "face"; }
    std::vector<std::string> found() const { return findTahomaFaces({first.string(), second.string()}); }

    // Its own, since CTest runs the cases of this suite side by side.
    const testing::TemporaryFolder folder;
    // The paths below are built from root, and root refers into folder, so this order of members
    // has to stay.
    const fs::path& root = folder.path();
    const fs::path first = root / "first";
    const fs::path second = root / "second";
};

TEST_F(FaceFolders, NoFilesFindNothing)
{
    EXPECT_TRUE(found().empty());
    EXPECT_TRUE(findTahomaFaces({(root / "absent").string()}).empty());
}

TEST_F(FaceFolders, EachFileComesFromTheFirstFolderThatHasIt)
{
    put(second, "tahoma.ttf");
    put(first, "tahomabd.ttf");
    put(second, "tahomabd.ttf");
    // The regular face comes before the bold one, even though it lies in the later folder.
    EXPECT_EQ(found(), (std::vector<std::string>{(second / "tahoma.ttf").string(), (first / "tahomabd.ttf").string()}));
}

TEST_F(FaceFolders, AFolderNamedLikeAFaceIsNoFace)
{
    fs::create_directories(first / "tahoma.ttf");
    put(second, "tahoma.ttf");
    EXPECT_EQ(found(), std::vector<std::string>{(second / "tahoma.ttf").string()});
}

// Counts the application fonts that come from this file. The set can be null when no such font was
// added; the loop then does not run and the count is 0. The string read from the pattern still
// belongs to it and must not be freed.
int timesRegistered(const std::string& file)
{
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    int times = 0;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* registered = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &registered) == FcResultMatch)
            times += file == reinterpret_cast<const char*>(registered);
    }
    return times;
}

// The set-up installs fonts-wine; these check the faces it ships.
class InstalledTahoma : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests may index both
        // files.
        ASSERT_EQ(tahomaFaceFiles().size(), 2u)
            << "the Tahoma-compatible faces of fonts-wine are missing; run scripts/setup";
    }
};

TEST_F(InstalledTahoma, RegisteredFacesAreWhatTheCanvasFindsForTahoma)
{
    const std::vector<std::string>& files = registerTahomaFaces();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "tahoma.ttf");
    EXPECT_EQ(fs::path(files[1]).filename(), "tahomabd.ttf");
    EXPECT_EQ(lookUpFaceFile("Tahoma"), files[0]);

    FontLibrary fonts;
    EXPECT_EQ(testing::FaceFacts(fonts.faceFile("Tahoma")).family(), "Tahoma");
}

TEST_F(InstalledTahoma, RegisteringAgainAddsNothingButRestoresWhatWasCleared)
{
    registerTahomaFaces();
    registerTahomaFaces();
    for (const std::string& file : tahomaFaceFiles())
        EXPECT_EQ(timesRegistered(file), 1) << file;

    FcConfigAppFontClear(nullptr); // as Qt does when it adds an application font
    // Shows that the clearing took effect; otherwise the last check would pass even if registering
    // again did nothing.
    EXPECT_NE(lookUpFaceFile("Tahoma"), tahomaFaceFiles()[0]);
    registerTahomaFaces();
    EXPECT_EQ(lookUpFaceFile("Tahoma"), tahomaFaceFiles()[0]);
}

} // namespace
} // namespace stukniecia
