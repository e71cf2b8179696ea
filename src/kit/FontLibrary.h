#pragma once

#include <QFont>
#include <QString>
#include <array>

namespace abacor::kit {

// One embedded face of the app's font: the resource it is read from and the QFont weight and
// style that select it.
struct FontFace {
  const char* resource;
  QFont::Weight weight;
  QFont::Style style;
};

// The three embedded faces of DejaVu Sans Mono. The build compiles the font files into the
// binary; registerFonts() hands them to QFontDatabase, so the app shows the same glyphs whatever
// fonts the user has installed (or none at all).
//
//   FontLibrary::registerFonts();                        // once, after the QApplication exists
//   QFont f = FontLibrary::font(14, FontLibrary::DEJAVU_SANS_MONO_BOLD);
//   QFont g(FontLibrary::FAMILY);                        // the theme's name maps to the same family
class FontLibrary {
 public:
  static constexpr FontFace DEJAVU_SANS_MONO{":/fonts/DejaVuSansMono.ttf", QFont::Normal, QFont::StyleNormal};
  static constexpr FontFace DEJAVU_SANS_MONO_BOLD{":/fonts/DejaVuSansMono-Bold.ttf", QFont::Bold,
                                                  QFont::StyleNormal};
  static constexpr FontFace DEJAVU_SANS_MONO_OBLIQUE{":/fonts/DejaVuSansMono-Oblique.ttf", QFont::Normal,
                                                     QFont::StyleOblique};
  static constexpr std::array<FontFace, 3> FACES{DEJAVU_SANS_MONO, DEJAVU_SANS_MONO_BOLD,
                                                 DEJAVU_SANS_MONO_OBLIQUE};

  // The family name the themes use; registerFonts() makes Qt resolve it to FONT_FAMILY.
  static constexpr const char* FAMILY = "DejaVuSansMono";
  // The family name inside the font files.
  static constexpr const char* FONT_FAMILY = "DejaVu Sans Mono";

  // Registers the three faces with the application's font database (a QGuiApplication must
  // exist). Returns false when a face could not be read or was rejected; the faces that did
  // load stay registered. Later calls register nothing again and return the first outcome.
  static bool registerFonts();

  // A font of the family in the given face; pixelSize > 0 sets the pixel size. Hinting is off
  // so advances are the same on every fontconfig setup.
  static QFont font(int pixelSize, const FontFace& face = DEJAVU_SANS_MONO);
};

}  // namespace abacor::kit
