/*
 * Builds a theme from files embedded in the program. load() runs in a fixed order: scale, atlas,
 * texture metadata, base style, initialisation, then the loaded mark and the LOAD event. The two
 * validate methods look up the current style or colour scheme name in a fixed table and parse the
 * file it leads to, falling back to a default only while nothing has been parsed yet.
 */
#include "calculator/ui/themes/AbacorCorvaneTheme.h"

#include <QByteArray>
#include <QString>

#include "debug/Logger.h"
#include "io/EmbeddedResources.h"
#include "kit/TextureAtlas.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

constexpr const char* ATLAS_IMAGE = "themes/corvane/atlas.png";
constexpr const char* ATLAS_MAP = "themes/corvane/atlas.xml";
constexpr const char* METADATA = "themes/corvane/corvane-metadata.json";
constexpr const char* BASE_STYLE = "themes/corvane/base.json";

// Throws for a path that is not embedded, so a missing file ends load() before the theme is marked
// as loaded.
std::string_view embedded(const std::string& path) {
  auto data = EmbeddedResources::get(path);
  if (!data) throw Error("Missing embedded theme file: " + path);
  return *data;
}

}  // namespace

const std::map<std::string, std::string>& AbacorCorvaneTheme::styleFiles() {
  static const std::map<std::string, std::string> FILES = {{"rounded", "themes/corvane/styles/rounded.json"}};
  return FILES;
}

const std::map<std::string, std::string>& AbacorCorvaneTheme::colorSchemeFiles() {
  static const std::map<std::string, std::string> FILES = {
      {"solarized-dark", "themes/corvane/colorSchemes/solarized-dark.json"},
      {"solarized-light", "themes/corvane/colorSchemes/solarized-light.json"}};
  return FILES;
}

AbacorCorvaneTheme::AbacorCorvaneTheme(TimerUtil& timers, themes::ScreenInfo screen, std::string styleName,
                                       std::string colorSchemeName, bool scaleToDensity)
    : AbacorCorvaneThemeBase(timers, screen, std::move(styleName), std::move(colorSchemeName),
                             scaleToDensity) {}

void AbacorCorvaneTheme::load() {
  // Comes first because the atlas below is built with scale().
  initScale();
  // Qt's raster images are not lost with a graphics context, so the atlas is decoded once.
  const auto image = embedded(ATLAS_IMAGE);
  setTextureAtlas(kit::TextureAtlas::fromData(QByteArray(image.data(), static_cast<qsizetype>(image.size())),
                                              QString::fromUtf8(embedded(ATLAS_MAP)), scale()));
  parseTextureMetadataJSON(embedded(METADATA));
  setBaseStyle(themes::ThemeJson::parseObject(embedded(BASE_STYLE), "base"));
  initialize();
  setLoaded();
  // Sent last, so that a listener finds the theme initialised and marked as loaded.
  dispatchEvent(LOAD);
}

void AbacorCorvaneTheme::validateStyle() {
  auto it = styleFiles().find(styleName());
  if (it == styleFiles().end()) {
    Logger::error(this, "Unknown style:", styleName());
    // An unknown name leaves a style already in use untouched. Only the first time is the fallback
    // taken, since there is nothing to keep.
    if (isStyleInitialized()) return;
    it = styleFiles().find(FALLBACK_STYLE_NAME);
  }
  // The iterator is valid here: either the name was found or it points to the fallback, which is a
  // key of styleFiles().
  parseStyleJSON(embedded(it->second));
}

void AbacorCorvaneTheme::validateColorScheme() {
  auto it = colorSchemeFiles().find(colorSchemeName());
  if (it == colorSchemeFiles().end()) {
    Logger::error(this, "Unknown color scheme:", colorSchemeName());
    // Same rule as in validateStyle(): the scheme in use wins over the fallback.
    if (isColorSchemeInitialized()) return;
    it = colorSchemeFiles().find(FALLBACK_COLOR_SCHEME_NAME);
  }
  parseColorSchemeJSON(embedded(it->second));
}

}  // namespace abacor
