#pragma once

#include <QColor>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "kit/ImageSkin.h"
#include "kit/SkinPixmapCache.h"
#include "kit/StyleProviders.h"
#include "kit/TextFormat.h"
#include "kit/Texture.h"
#include "kit/TextureAtlas.h"
#include "themes/ITheme.h"
#include "themes/ScreenInfo.h"
#include "themes/ThemeJson.h"

namespace abacor {
class TimerHandle;
class TimerUtil;
}  // namespace abacor

namespace abacor::themes {

// A font by name, weight ("normal" or "bold") and posture ("normal" or "italic").
struct FontDescription {
  std::string name;
  std::string weight = "normal";
  std::string posture = "normal";
};

// The common machinery of a theme: its style and colour scheme names with a coalesced
// validation, the display scale, texture metadata, and the style table and colour scheme read
// from JSON, textures of an atlas and a cache of text formats.
//
// Validation: a change of either name marks a bit and schedules `validate` 20 ms later unless
// one is pending, so any number of changes within 20 ms cost one validation:
//
//   theme.setStyleName("flat");  theme.setColorSchemeName("solarized-light");
//   // 20 ms later: validateStyle, validateColorScheme, validateTheme, then one "validate"
//
// The first validation runs inside `initialize`, before the theme counts as loaded, and
// announces nothing. A disposed or destroyed theme cancels its pending validation.
//
// The scale follows the screen: setScreen with another window size recomputes it (density
// and window scale, ScreenInfo) and, when it changed, rescales the atlas and the texture
// metadata and validates at once (validateScale, then validateTheme, then "validate").
class ThemeBase : public ITheme {
 public:
  static constexpr unsigned INVALIDATION_FLAG_STYLE = 1;
  static constexpr unsigned INVALIDATION_FLAG_COLOR_SCHEME = 2;
  static constexpr unsigned INVALIDATION_FLAG_SCALE = 4;
  static constexpr double VALIDATION_DELAY_MS = 20;

  ThemeBase(TimerUtil& timers, ScreenInfo screen, std::string styleName = {},
            std::string colorSchemeName = {}, bool scaleToDensity = true, int designDensity = 0);
  ~ThemeBase() override;

  bool isLoaded() const override { return loaded_; }
  double scale() const override { return scale_; }
  const std::string& styleName() const override { return styleName_; }
  void setStyleName(const std::string& name) override;
  const std::string& colorSchemeName() const override { return colorSchemeName_; }
  void setColorSchemeName(const std::string& name) override;
  void setScreen(const ScreenInfo& screen) override;
  // Fails with "Illegal abstract method call."; a concrete theme provides it.
  void setStyleProviders(kit::StyleProviders& providers) override { styleProviders_ = &providers; }
  // Those given, else the theme's own.
  kit::StyleProviders& styleProviders() const { return *styleProviders_; }
  void load() override;
  void dispose() override;

  void invalidate(unsigned flags);
  void validate();
  unsigned invalidationFlags() const { return invalidationFlags_; }
  bool isValidationPending() const { return pendingValidation_ != nullptr; }

  int designDensity() const { return designDensity_; }
  int referenceDensity() const { return referenceDensity_; }
  const ScreenInfo& screen() const { return screen_; }

  // Design pixels to screen pixels, rounded to the nearest integer: 48 → 23 at 125 ÷ 264.
  int scaleValue(double designPixels) const;

  const TextureMetadataTable& textureMetadata() const { return textureMetadata_; }
  const nlohmann::json& baseStyle() const { return baseStyle_; }
  bool isStyleInitialized() const { return style_.is_object(); }
  // The style table's value of key; null when the table or the key is missing.
  const nlohmann::json& getStyle(std::string_view key) const;
  // scaleValue of the style table's number under key; an Error when it is no number.
  int getFontSize(std::string_view key) const;
  bool isColorSchemeInitialized() const { return colorScheme_.is_object(); }
  // The colour scheme's value of key (a colour number, an alpha or a nested table); null when
  // missing.
  const nlohmann::json& getColor(std::string_view key) const;
  // The colour number under key; an Error naming the key when it is missing or no number.
  std::uint32_t getColorNumber(std::string_view key) const;
  // The alpha under key; an Error naming the key when it is missing or no number.
  double getAlpha(std::string_view key) const;
  // The colour under key as a QColor (opaque); an Error like getColorNumber.
  QColor getQColor(std::string_view key) const;

  // The texture of that name (taken by createTextures or an alias); null when there is none.
  const kit::Texture* getTexture(const std::string& name) const;
  const kit::TextureAtlas* textureAtlas() const { return atlas_ ? &*atlas_ : nullptr; }

  // A shared text format: the font (default: the regular font description) at size pixels in
  // the colour, aligned left and top. The colour is a colour number or a colour-scheme key
  // (an Error when the scheme has no such colour). Formats are cached by font name, size,
  // weight, posture and colour, so every key of a keypad uses the same few formats.
  const kit::TextFormat& getTextFormat(int size, std::uint32_t color, const FontDescription* font = nullptr);
  const kit::TextFormat& getTextFormat(int size, std::string_view colorKey,
                                       const FontDescription* font = nullptr);
  std::size_t textFormatCacheSize() const { return textFormats_.size(); }

  void setSkinPixmaps(std::shared_ptr<kit::SkinPixmapCache> cache) override {
    skinPixmaps_ = std::move(cache);
  }
  // The cache the theme's skins draw their tinted pixmaps through: the one given, else the
  // theme's own. Emptied when the theme is disposed.
  kit::SkinPixmapCache& skinPixmaps() const { return *skinPixmaps_; }
  // A skin of the texture that draws through skinPixmaps().
  std::shared_ptr<kit::ImageSkin> imageSkin(const kit::Texture& texture) const;

 protected:
  virtual void validateStyle() {}
  virtual void validateColorScheme() {}
  virtual void validateTheme() {}
  // The scale changed after loading: the atlas and the texture metadata already carry it;
  // a subclass takes its textures again.
  virtual void validateScale() {}
  // The design density for a screen (default: the one given to the constructor).
  virtual int designDensityFor(const ScreenInfo& screen) const;

  // validate, then initScale.
  void initialize();
  void initScale();
  void setLoaded() { loaded_ = true; }

  void parseTextureMetadataJSON(std::string_view text);
  void setTextureAtlas(kit::TextureAtlas atlas) { atlas_ = std::move(atlas); }
  // Takes each named texture of the atlas into the texture table and binds its metadata: the
  // nine-slice grid and the pivot point, where given. A name the atlas lacks is an Error.
  void createTextures(const std::vector<std::string>& names);
  // Each alias refers to the same texture as name (an Error when name has none).
  void addTextureAliases(const std::string& name, const std::vector<std::string>& aliases);
  void setRegularFontDescription(FontDescription font) { regularFont_ = std::move(font); }
  const FontDescription& regularFontDescription() const { return regularFont_; }
  void setBaseStyle(nlohmann::json style) { baseStyle_ = std::move(style); }
  // Replaces the style table with the base style laid under the parsed object. On an Error the
  // table in use stays.
  void parseStyleJSON(std::string_view text);
  // Replaces the colour scheme; on an Error the scheme in use stays.
  void parseColorSchemeJSON(std::string_view text);

  TimerUtil& timers() const { return timers_; }

 private:
  void cancelPendingValidation();
  void rescaleAssets();

  TimerUtil& timers_;
  // The theme's own providers serve until it is given others (a theme made without a manager).
  std::unique_ptr<kit::StyleProviders> ownStyleProviders_ = std::make_unique<kit::StyleProviders>();
  kit::StyleProviders* styleProviders_ = ownStyleProviders_.get();
  ScreenInfo screen_;
  std::string styleName_;
  std::string colorSchemeName_;
  unsigned invalidationFlags_ = INVALIDATION_FLAG_STYLE | INVALIDATION_FLAG_COLOR_SCHEME;
  TimerHandle* pendingValidation_ = nullptr;
  bool loaded_ = false;
  int designDensity_;
  int givenDesignDensity_;
  int referenceDensity_ = 0;
  bool scaleToDensity_;
  double scale_ = 1;
  TextureMetadataTable textureMetadata_;
  // The metadata as read, in design pixels, for rescaling.
  nlohmann::json textureMetadataSource_;
  nlohmann::json style_;
  nlohmann::json baseStyle_ = nlohmann::json::object();
  nlohmann::json colorScheme_;
  std::optional<kit::TextureAtlas> atlas_;
  std::map<std::string, kit::Texture> textures_;
  FontDescription regularFont_;
  std::unordered_map<std::string, kit::TextFormat> textFormats_;
  std::shared_ptr<kit::SkinPixmapCache> skinPixmaps_ = std::make_shared<kit::SkinPixmapCache>();
};

}  // namespace abacor::themes
