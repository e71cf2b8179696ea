#include "themes/ThemeBase.h"

#include <cmath>

#include "utils/Errors.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::themes {

namespace {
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
      scaleToDensity_(scaleToDensity) {}

ThemeBase::~ThemeBase() {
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

void ThemeBase::load() {
  throw AbstractMethodError();
}

void ThemeBase::dispose() {
  cancelPendingValidation();
}

void ThemeBase::invalidate(unsigned flags) {
  invalidationFlags_ |= flags;
  if (pendingValidation_ != nullptr) return;
  pendingValidation_ = timers_.delayCall(
      [this] {
        pendingValidation_ = nullptr;
        validate();
      },
      VALIDATION_DELAY_MS);
}

void ThemeBase::validate() {
  cancelPendingValidation();
  const unsigned flags = invalidationFlags_;
  invalidationFlags_ = 0;
  if (flags & INVALIDATION_FLAG_STYLE) validateStyle();
  if (flags & INVALIDATION_FLAG_COLOR_SCHEME) validateColorScheme();
  // A hook that changed a name again has scheduled another validation; that one announces.
  if (invalidationFlags_ != 0 || !loaded_) return;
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
  validate();
  initScale();
}

void ThemeBase::initScale() {
  if (referenceDensity_ != 0) return;
  const double f = screen_.highResolution ? screen_.contentScaleFactor : 1;
  const int d = static_cast<int>(screen_.dpi / (screen_.contentScaleFactor / f));
  referenceDensity_ = scaleToDensity_ && designDensity_ != 0 ? designDensity_ : d;
  scale_ = static_cast<double>(d) / referenceDensity_;
}

void ThemeBase::parseTextureMetadataJSON(std::string_view text) {
  textureMetadata_ =
      ThemeJson::parseTextureMetadata(ThemeJson::parseObject(text, "texture metadata"), scale_);
}

void ThemeBase::parseStyleJSON(std::string_view text) {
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
  if (!value.is_number_integer()) throw Error("Missing color: " + std::string(key));
  return value.get<std::uint32_t>();
}

double ThemeBase::getAlpha(std::string_view key) const {
  const auto& value = getColor(key);
  if (!value.is_number()) throw Error("Missing color: " + std::string(key));
  return value.get<double>();
}

}  // namespace abacor::themes
