#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "io/EmbeddedResources.h"
#include "kit/TextureAtlas.h"
#include "themes/CorvaneThemeBase.h"

namespace abacor::themes::test {

// The base theme over the shipped atlas, metadata and base style, with the colour scheme of
// the shipped file named by the scheme name, or the given JSON text in its place.
class CorvaneTestTheme : public CorvaneThemeBase {
 public:
  CorvaneTestTheme(TimerUtil& timers, ScreenInfo screen, std::string scheme,
                   std::optional<std::string> schemeJson = std::nullopt)
      : CorvaneThemeBase(timers, screen, "rounded", std::move(scheme)), schemeJson_(std::move(schemeJson)) {}

  void load() override {
    initScale();
    auto image = file("atlas.png");
    setTextureAtlas(
        kit::TextureAtlas::fromData(QByteArray(image.data(), static_cast<qsizetype>(image.size())),
                                    QString::fromUtf8(file("atlas.xml")), scale()));
    parseTextureMetadataJSON(file("corvane-metadata.json"));
    setBaseStyle(ThemeJson::parseObject(file("base.json"), "base"));
    initialize();
    setLoaded();
    dispatchEvent(LOAD);
  }

 protected:
  void validateStyle() override { parseStyleJSON(file("styles/rounded.json")); }
  void validateColorScheme() override {
    if (schemeJson_)
      parseColorSchemeJSON(*schemeJson_);
    else
      parseColorSchemeJSON(file("colorSchemes/" + colorSchemeName() + ".json"));
  }

 private:
  static std::string_view file(const std::string& name) {
    return EmbeddedResources::get("themes/corvane/" + name).value_or(std::string_view());
  }
  std::optional<std::string> schemeJson_;
};

}  // namespace abacor::themes::test
