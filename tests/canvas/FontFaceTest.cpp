/*
 * Tests opening font faces, rendering and measuring their glyphs, and finding the file for a
 * family name. The glyph, reuse and width tests share one pinned face through a fixture; the
 * failure tests build a FontFace directly. The last two ask the system's fontconfig, so their
 * results depend on the fonts installed.
 */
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
    testing::PinnedFonts fonts;
    // Refers to a face obtained from fonts, so fonts must stay declared before it.
    FontFace& face = fonts.face("Tahoma", 20);
    const testing::FaceFacts facts{testing::dejaVuSansFile};
};

// A code point no face has: whatever is drawn for it is the missing-glyph box.
constexpr char32_t missing = 0x10FFFD;

TEST_F(PinnedFace, EveryLetterOfTheCaptionsHasItsOwnGlyph)
{
    ASSERT_FALSE(facts.hasGlyph(missing));
    // A copy, to hold against each glyph below. The ASSERT comes first because the comparison
    // means nothing if the face does have this code point.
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
    // The width is the plain sum, with no kerning between the two letters.
    EXPECT_EQ(face.textWidth(U"Ił"), face.glyph(U'I').advance + face.glyph(U'ł').advance);
    EXPECT_EQ(face.textWidth(U""), 0);
}

// The sentence a face that cannot be opened gives, or none.
std::string failureOpening(const std::string& file)
{
    try {
        // Exceptions of other types pass through and fail the test. A face that opens leads to the
        // empty string, which matches no expected sentence.
        FontFace(openFreeType(), file, 20);
    } catch (const Failure& e) {
        return e.what();
    }
    return "";
}

TEST(FaceFile, AbsentFileIsReportedByName)
{
    EXPECT_EQ(failureOpening("/no/such/face.ttf"), "Nie można otworzyć kroju /no/such/face.ttf");
}

TEST(FaceFile, FileThatIsNoFaceIsReportedByName)
{
    // The stream below is a temporary, closed at the end of its statement, so the text is in the
    // file before the face is opened.
    const std::filesystem::path notAFace = std::filesystem::path(::testing::TempDir()) / "not-a-face.ttf";
    { std::ofstream(notAFace) << "not a font"; }
    EXPECT_EQ(failureOpening(notAFace.string()), "Nie można otworzyć kroju " + notAFace.string());
    std::filesystem::remove(notAFace);
}

// These go through the system's fontconfig; the set-up installs DejaVu.
TEST(SystemFonts, InstalledFamilyGivesItsOwnFace)
{
    FontLibrary fonts;
    // The family is read from the file that was found, not from its path; the lower-case name
    // below shows that case does not matter.
    EXPECT_EQ(testing::FaceFacts(fonts.faceFile("DejaVu Serif")).family(), "DejaVu Serif");
    EXPECT_EQ(testing::FaceFacts(fonts.faceFile("dejavu sans")).family(), "DejaVu Sans");
}

TEST(SystemFonts, AbsentFamilyGivesTheDefaultSansFace)
{
    FontLibrary fonts;
    EXPECT_EQ(fonts.faceFile("Zz No Such Family Anywhere"), fonts.faceFile("sans-serif"));
    // Equality alone would also hold if both names gave the same unusable path.
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.faceFile("Zz No Such Family Anywhere")));
}

} // namespace
} // namespace stukniecia
