#include "kit/FontLibrary.h"

#include <QFile>
#include <QFontDatabase>

namespace abacor::kit {

namespace {

bool registerFace(const FontFace& face) {
  QFile file(QString::fromLatin1(face.resource));
  if (!file.open(QIODevice::ReadOnly)) return false;
  return QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0;
}

bool registerAll() {
  bool ok = true;
  for (const FontFace& face : FontLibrary::FACES) ok = registerFace(face) && ok;
  QFont::insertSubstitution(QString::fromLatin1(FontLibrary::FAMILY),
                            QString::fromLatin1(FontLibrary::FONT_FAMILY));
  return ok;
}

}  // namespace

bool FontLibrary::registerFonts() {
  // The font database is process-wide; registering the same data twice would only add
  // duplicate entries, so the first outcome is kept.
  static const bool REGISTERED = registerAll();
  return REGISTERED;
}

QFont FontLibrary::font(int pixelSize, const FontFace& face) {
  QFont f(QString::fromLatin1(FONT_FAMILY));
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  f.setWeight(face.weight);
  f.setStyle(face.style);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace abacor::kit
