#include "canvas/FontLibrary.h"

#include "canvas/Utf8.h"
#include "failure/Failure.h"
#include "tests/support/FaceFacts.h"
#include "tests/support/PinnedFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace stukniecia {
namespace {

class PinnedFace : public ::testing::Test {
protected:
    FontLibrary fonts = testing::pinnedFonts();
    FontFace& face = fonts.face("Tahoma", 20);
    const testing::FaceFacts facts{fonts.faceFile("Tahoma")};
};

// A code point no face has: whatever is drawn for it is the missing-glyph box.
constexpr char32_t missing = 0x10FFFD;

TEST_F(PinnedFace, EveryLetterOfTheCaptionsHasItsOwnGlyph)
{
    ASSERT_FALSE(facts.hasGlyph(missing));
    const Glyph box = face.glyph(missing);
    for (const char* caption : {"Stuknięcia: ", "Koniec symulacji. Ilość stuknięć=", "0123456789-"}) {
        for (char32_t c : decodeUtf8(caption)) {
            EXPECT_TRUE(facts.hasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
            if (c == U' ')
                continue;
            const Glyph& glyph = face.glyph(c);
            EXPECT_FALSE(glyph.width == box.width && glyph.rows == box.rows && glyph.coverage == box.coverage)
                << "U+" << std::hex << static_cast<unsigned>(c) << " is drawn as the missing-glyph box";
            EXPECT_GT(glyph.advance, 0);
        }
    }
}

TEST_F(PinnedFace, GlyphsAreRenderedOnce)
{
    const Glyph& first = face.glyph(U'ę');
    const Glyph& again = face.glyph(U'ę');
    EXPECT_EQ(&first, &again);
}

TEST_F(PinnedFace, FacesAreOpenedOncePerFileAndSize)
{
    EXPECT_EQ(&fonts.face("Tahoma", 20), &face);
    EXPECT_EQ(&fonts.face("Anything", 20), &face);  // the same pinned file
    EXPECT_NE(&fonts.face("Tahoma", 11), &face);
    EXPECT_EQ(fonts.face("Tahoma", 11).pixelSize(), 11);
}

TEST_F(PinnedFace, WidthIsTheSumOfTheAdvances)
{
    EXPECT_EQ(face.textWidth(U"Ił"), face.glyph(U'I').advance + face.glyph(U'ł').advance);
    EXPECT_EQ(face.textWidth(U""), 0);
}

TEST(PinnedFaceFile, AbsentFileIsReportedByName)
{
    try {
        FontLibrary::withFaceFile("/no/such/face.ttf");
        FAIL() << "no error for an absent face file";
    } catch (const Failure& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/face.ttf"), std::string::npos) << e.what();
    }
}

TEST(PinnedFaceFile, FileThatIsNoFaceIsReportedByName)
{
    const std::filesystem::path notAFace = std::filesystem::path(::testing::TempDir()) / "not-a-face.ttf";
    { std::ofstream(notAFace) << "not a font"; }
    FontLibrary fonts = FontLibrary::withFaceFile(notAFace.string());
    try {
        fonts.face("Tahoma", 20);
        FAIL() << "no error for a file that is no face";
    } catch (const Failure& e) {
        EXPECT_NE(std::string(e.what()).find(notAFace.string()), std::string::npos) << e.what();
    }
    std::filesystem::remove(notAFace);
}

// These go through the system's fontconfig; the set-up installs DejaVu.
TEST(SystemFonts, InstalledFamilyGivesItsOwnFace)
{
    FontLibrary fonts;
    EXPECT_EQ(testing::FaceFacts(fonts.faceFile("DejaVu Serif")).family(), "DejaVu Serif");
    EXPECT_EQ(testing::FaceFacts(fonts.faceFile("dejavu sans")).family(), "DejaVu Sans");
}

TEST(SystemFonts, AbsentFamilyGivesTheDefaultSansFace)
{
    FontLibrary fonts;
    EXPECT_EQ(fonts.faceFile("Zz No Such Family Anywhere"), fonts.faceFile("sans-serif"));
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.faceFile("Zz No Such Family Anywhere")));
}

} // namespace
} // namespace stukniecia
