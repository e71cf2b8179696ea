/*
 * Checks that the embedded fonts register and that requests by face or by the theme's family name
 * resolve to them. QFontInfo and QRawFont are asked because they report the font actually matched,
 * where QFont only repeats the request.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include "kit/FontLibrary.h"

namespace abacor::kit {
namespace {

// The test main hides every system font (an empty fontconfig configuration), so whatever
// resolves here comes from the embedded files.
TEST(FontLibraryTest, TheThreeEmbeddedFacesResolveWithoutSystemFonts) {
  // The checks below mean nothing if registration fails, so this one ends the test.
  ASSERT_TRUE(FontLibrary::registerFonts());
  EXPECT_TRUE(QFontDatabase::families().contains(FontLibrary::FONT_FAMILY));
  for (const FontFace& face : FontLibrary::FACES) {
    SCOPED_TRACE(face.resource);
    QFont font = FontLibrary::font(20, face);
    QFontInfo info(font);
    EXPECT_EQ(info.family(), FontLibrary::FONT_FAMILY);
    EXPECT_EQ(info.bold(), face.weight == QFont::Bold);
    EXPECT_EQ(info.italic(), face.style != QFont::StyleNormal);
    // The style name comes from the matched font itself, so a slant or weight synthesised from the
    // regular face would not pass.
    EXPECT_EQ(QRawFont::fromFont(font).styleName(), face.weight == QFont::Bold         ? "Bold"
                                                    : face.style != QFont::StyleNormal ? "Oblique"
                                                                                       : "Book");
  }
}

TEST(FontLibraryTest, TheThemeFamilyNameMapsToTheEmbeddedFamily) {
  QFont themed(FontLibrary::FAMILY);
  themed.setPixelSize(20);
  EXPECT_EQ(QFontInfo(themed).family(), FontLibrary::FONT_FAMILY);
}

}  // namespace
}  // namespace abacor::kit
