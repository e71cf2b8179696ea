/*
 * Keeps a theme's names, scale, JSON tables, textures and text formats in step with each other. A
 * changed name sets a flag and starts a timer, and validate turns the collected flags into hook
 * calls and one event. A changed screen recomputes the scale, rescales the atlas and metadata, and
 * validates without waiting. The lookups read whatever the parse methods last stored, so a
 * subclass parses its style and colours before asking for them, and sets the atlas and metadata
 * before createTextures.
 */
#include "themes/ThemeBase.h"

#include <cmath>

#include "kit/StyleProviders.h"
#include "utils/Errors.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::themes {

namespace {
// The static null value lets a miss be returned by reference. A hit refers into the table itself,
// so it must not be kept across the next parse of that table.
const nlohmann::json& lookup(const nlohmann::json& table, std::string_view key) {
  static const nlohmann::json NONE;
  if (!table.is_object()) return NONE;
  auto it = table.find(key);
  return it == table.end() ? NONE : *it;
}
}  // namespace

ThemeBase::ThemeBase(TimerUtil& timers, ScreenInfo screen, std::string styleName, std::string colorSchemeName,
                     bool scaleToDensity, int designDensity)
    : timers_(timers),
      screen_(screen),
      styleName_(std::move(styleName)),
      colorSchemeName_(std::move(colorSchemeName)),
      designDensity_(designDensity),
      givenDesignDensity_(designDensity),
      scaleToDensity_(scaleToDensity) {}

ThemeBase::~ThemeBase() {
  // The timer callback captures this, so it must not outlive the theme.
  cancelPendingValidation();
}

void ThemeBase::setStyleName(const std::string& name) {
  if (name == styleName_) return;
  styleName_ = name;
  invalidate(INVALIDATION_FLAG_STYLE);
}

void ThemeBase::setColorSchemeName(const std::string& name) {
  if (name == colorSchemeName_) return;
  colorSchemeName_ = name;
  invalidate(INVALIDATION_FLAG_COLOR_SCHEME);
}

void ThemeBase::setScreen(const ScreenInfo& screen) {
  if (screen == screen_) return;
  screen_ = screen;
  designDensity_ = designDensityFor(screen_);
  const double before = scale_;
  // initScale does nothing while a reference density is set; the zero forces it to compute again.
  referenceDensity_ = 0;
  initScale();
  // Before loading, load() builds everything at the new scale.
  if (!loaded_ || scale_ == before) return;
  // The atlas and metadata must carry the new scale before validateScale runs, since a subclass
  // takes its textures again there.
  rescaleAssets();
  invalidate(INVALIDATION_FLAG_SCALE);
  // Validating directly cancels the timer that invalidate has just started, and also handles any
  // name change still waiting.
  validate();
}

int ThemeBase::designDensityFor(const ScreenInfo&) const {
  return givenDesignDensity_;
}

void ThemeBase::rescaleAssets() {
  if (atlas_) atlas_->setScale(scale_);
  // The table is parsed again from design pixels instead of multiplying the scaled values, so
  // repeated resizes do not add up rounding errors.
  if (textureMetadataSource_.is_object())
    textureMetadata_ = ThemeJson::parseTextureMetadata(textureMetadataSource_, scale_);
}

void ThemeBase::load() {
  throw AbstractMethodError();
}

void ThemeBase::dispose() {
  cancelPendingValidation();
  if (atlas_) atlas_->dispose();
  atlas_.reset();
  textures_.clear();
  // Clears the providers and, below, the pixmap cache in use, which may be the ones handed in from
  // outside rather than the theme's own.
  styleProviders_->clear();
  skinPixmaps_->clear();
}

std::shared_ptr<kit::ImageSkin> ThemeBase::imageSkin(const kit::Texture& texture) const {
  auto skin = std::make_shared<kit::ImageSkin>(texture);
  skin->setPixmapCache(skinPixmaps_);
  return skin;
}

void ThemeBase::invalidate(unsigned flags) {
  invalidationFlags_ |= flags;
  // The first change fixes the time: later ones add their flag but do not push the validation
  // back.
  if (pendingValidation_ != nullptr) return;
  pendingValidation_ = timers_.delayCall(
      [this] {
        // Cleared first because this timer has already fired; a hook that invalidates can then
        // schedule a new one.
        pendingValidation_ = nullptr;
        validate();
      },
      VALIDATION_DELAY_MS);
}

void ThemeBase::validate() {
  cancelPendingValidation();
  const unsigned flags = invalidationFlags_;
  // Cleared before the hooks run, so a flag set by a hook survives and leads to another validation
  // instead of being lost.
  invalidationFlags_ = 0;
  if (flags & INVALIDATION_FLAG_STYLE) validateStyle();
  if (flags & INVALIDATION_FLAG_COLOR_SCHEME) validateColorScheme();
  if (flags & INVALIDATION_FLAG_SCALE) validateScale();
  // A hook that changed a name again has scheduled another validation; that one announces.
  if (invalidationFlags_ != 0 || !loaded_) return;
  // A direct call with nothing changed skips validateTheme but still announces. Before loading,
  // neither this hook nor the event is reached.
  if (flags != 0) validateTheme();
  dispatchEvent(VALIDATE);
}

void ThemeBase::cancelPendingValidation() {
  timers_.remove(pendingValidation_);
  pendingValidation_ = nullptr;
}

int ThemeBase::scaleValue(double designPixels) const {
  return static_cast<int>(std::lround(designPixels * scale_));
}

void ThemeBase::initialize() {
  // The name hooks run before the scale is computed here, so unless it was computed earlier they
  // see a scale of 1.
  validate();
  initScale();
}

void ThemeBase::initScale() {
  // A non-zero reference density marks the scale as computed.
  if (referenceDensity_ != 0) return;
  const double f = screen_.highResolution ? screen_.contentScaleFactor : 1;
  // Outside high-resolution mode the density is divided by the content scale factor: 125 dpi at
  // factor 2 gives 62, while in high-resolution mode the factor cancels out and 125 stays.
  const int d = static_cast<int>(screen_.dpi / (screen_.contentScaleFactor / f));
  // Without density scaling or a design density, the screen is its own reference and only the
  // window scale counts. With design density 264, 125 dpi and window scale 2, the scale is 125 ÷
  // 264 × 2, about 0.947.
  referenceDensity_ = scaleToDensity_ && designDensity_ != 0 ? designDensity_ : d;
  scale_ = static_cast<double>(d) / referenceDensity_ * screen_.windowScale;
}

void ThemeBase::parseTextureMetadataJSON(std::string_view text) {
  nlohmann::json source = ThemeJson::parseObject(text, "texture metadata");
  // Uses the current scale, so initScale comes first. The source is stored only after this
  // succeeds, so an Error leaves both the old table and its source.
  textureMetadata_ = ThemeJson::parseTextureMetadata(source, scale_);
  textureMetadataSource_ = std::move(source);
}

void ThemeBase::parseStyleJSON(std::string_view text) {
  // The base style is copied in at this moment; a later setBaseStyle shows only after the next
  // parse.
  style_ = ThemeJson::merge(baseStyle_, ThemeJson::parseObject(text, "style"));
}

void ThemeBase::parseColorSchemeJSON(std::string_view text) {
  colorScheme_ = ThemeJson::convertColorScheme(ThemeJson::parseObject(text, "color scheme"));
}

const nlohmann::json& ThemeBase::getStyle(std::string_view key) const {
  return lookup(style_, key);
}

int ThemeBase::getFontSize(std::string_view key) const {
  const auto& value = getStyle(key);
  if (!value.is_number()) throw Error("Missing style value: " + std::string(key));
  return scaleValue(value.get<double>());
}

const nlohmann::json& ThemeBase::getColor(std::string_view key) const {
  return lookup(colorScheme_, key);
}

std::uint32_t ThemeBase::getColorNumber(std::string_view key) const {
  const auto& value = getColor(key);
  // A fractional number such as an alpha of 0.5 is refused here, whereas getAlpha accepts integers
  // as well.
  if (!value.is_number_integer()) throw Error("Missing color: " + std::string(key));
  return value.get<std::uint32_t>();
}

double ThemeBase::getAlpha(std::string_view key) const {
  const auto& value = getColor(key);
  if (!value.is_number()) throw Error("Missing color: " + std::string(key));
  return value.get<double>();
}

QColor ThemeBase::getQColor(std::string_view key) const {
  return QColor::fromRgb(getColorNumber(key));
}

const kit::Texture* ThemeBase::getTexture(const std::string& name) const {
  // The pointer stays valid while other names are added, as map entries do not move, but not after
  // dispose empties the table.
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

void ThemeBase::createTextures(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    kit::Texture texture = atlas_ ? atlas_->texture(QString::fromStdString(name)) : kit::Texture();
    // Names before the failing one have already been stored when this throws.
    if (texture.isNull()) throw Error("The texture atlas has no texture \"" + name + "\"");
    if (auto it = textureMetadata_.find(name); it != textureMetadata_.end()) {
      const TextureMetadata& metadata = it->second;
      if (metadata.scale9Grid) {
        const auto& g = *metadata.scale9Grid;
        texture.setScale9Grid(QRectF(g[0], g[1], g[2], g[3]));
      }
      // A pivot needs both coordinates; one alone is ignored.
      if (metadata.pivotX && metadata.pivotY) texture.setPivot(QPointF(*metadata.pivotX, *metadata.pivotY));
    }
    textures_[name] = texture;
  }
}

void ThemeBase::addTextureAliases(const std::string& name, const std::vector<std::string>& aliases) {
  const kit::Texture* texture = getTexture(name);
  if (texture == nullptr) throw Error("No texture \"" + name + "\" to alias");
  // Aliases hold copies, so after createTextures takes the name again, for instance after a
  // rescale, they must be added again too.
  const kit::Texture copy = *texture;
  for (const auto& alias : aliases) textures_[alias] = copy;
}

const kit::TextFormat& ThemeBase::getTextFormat(int size, std::string_view colorKey,
                                                const FontDescription* font) {
  return getTextFormat(size, getColorNumber(colorKey), font);
}

const kit::TextFormat& ThemeBase::getTextFormat(int size, std::uint32_t color, const FontDescription* font) {
  // The size is used as given, in screen pixels; callers scale it first, for example with
  // getFontSize.
  const FontDescription& f = font != nullptr ? *font : regularFont_;
  std::string key = f.name;
  key += '|' + std::to_string(size) + '|' + f.weight + '|' + f.posture + '|' + std::to_string(color);
  auto it = textFormats_.find(key);
  if (it == textFormats_.end()) {
    kit::TextFormat format(QString::fromStdString(f.name), size, QColor::fromRgb(color), f.weight == "bold",
                           f.posture == "italic");
    it = textFormats_.emplace(std::move(key), std::move(format)).first;
  }
  // The reference stays valid as the cache grows, because a rehash does not move the elements and
  // nothing here removes them.
  return it->second;
}

}  // namespace abacor::themes
