/*
 * Derives the theme's dimensions, fonts, textures and stage colour from the scaled design and the
 * active scheme, and registers the functions that dress buttons, toggles, radios and labels.
 * Set-up runs in a fixed order that ends with the registration; later validations refill the same
 * fields, and a style function picks up the new values when it next runs on a control. Button
 * looks are built in two steps: setBaseButtonStyles gives fonts and layout, then
 * setColoredButtonStates replaces the skin with a tinted texture.
 */
#include "themes/CorvaneThemeBase.h"

#include <QPalette>
#include <QWidget>
#include <memory>

#include "kit/Button.h"
#include "kit/ImageSkin.h"
#include "kit/Label.h"
#include "kit/Radio.h"
#include "kit/StyleProviders.h"
#include "kit/ToggleButton.h"
#include "utils/Errors.h"

namespace abacor::themes {

namespace {

// A free function, because the constructor needs the answer for its base class argument, before
// the members exist. A non-zero density wins whatever the screen: 300 stays 300 on a tablet.
int defaultDesignDensity(const ScreenInfo& screen, int designDensity) {
  if (designDensity != 0) return designDensity;
  return screen.tabletSized ? CorvaneThemeBase::ORIGINAL_DPI_IPAD_RETINA
                            : CorvaneThemeBase::ORIGINAL_DPI_IPHONE_RETINA;
}

// An absent colour stays absent, so the state is passed on as unset rather than as black.
// QColor::fromRgb ignores the alpha byte, so a plain 0xRRGGBB value comes out opaque.
std::optional<QColor> colorOf(const std::optional<std::uint32_t>& color) {
  if (!color) return std::nullopt;
  return QColor::fromRgb(*color);
}

}  // namespace

// The base class gets the resolved density while the member keeps the raw argument. Storing the
// resolved 264 instead of 0 would pin designDensityFor to the first screen's density.
CorvaneThemeBase::CorvaneThemeBase(TimerUtil& timers, ScreenInfo screen, std::string styleName,
                                   std::string colorSchemeName, bool scaleToDensity, int designDensity)
    : ThemeBase(timers, screen, std::move(styleName), std::move(colorSchemeName), scaleToDensity,
                defaultDesignDensity(screen, designDensity)),
      requestedDesignDensity_(designDensity) {}

// Dimensions must come before the globals, which hand calloutStagePadding to the providers; in the
// reverse order they would pass on its initial 0.
void CorvaneThemeBase::initialize() {
  ThemeBase::initialize();
  initializeDimensions();
  initializeFonts();
  initializeTextures();
  initializeGlobals();
  initializeStage();
  initializeStyleProviders();
}

// Textures are left to validateScale. The style functions need no second registration, because
// they are bound to this object and read its fields when they run.
void CorvaneThemeBase::validateTheme() {
  initializeDimensions();
  initializeFonts();
  initializeGlobals();
  initializeStage();
}

void CorvaneThemeBase::validateScale() {
  initializeTextures();
}

int CorvaneThemeBase::designDensityFor(const ScreenInfo& screen) const {
  return defaultDesignDensity(screen, requestedDesignDensity_);
}

void CorvaneThemeBase::initializeDimensions() {
  gridSize = scaleValue(88);
  smallGutterSize = scaleValue(11);
  gutterSize = scaleValue(22);
  controlSize = scaleValue(58);
  popUpFillSize = scaleValue(552);
  calloutBackgroundMinSize = scaleValue(11);
  calloutStagePadding = scaleValue(4);
  // Negated after scaling, so the gap mirrors the rounded size: 4 becomes 1.89, then 2, and so -2
  // at the desktop scale.
  calloutArrowGap = -scaleValue(4);
  scrollBarGutterSize = scaleValue(4);
  // Built from the already rounded sizes, so it equals three grid cells and two gutters exactly: 3
  // * 42 + 2 * 10 = 146 at the desktop scale. Both must be set above.
  wideControlSize = 3 * gridSize + 2 * gutterSize;
}

void CorvaneThemeBase::initializeFonts() {
  tinyFontSize = getFontSize("font-size-tiny");
  smallFontSize = getFontSize("font-size-small");
  regularFontSize = getFontSize("font-size-regular");
  largeFontSize = getFontSize("font-size-large");
  extraLargeFontSize = getFontSize("font-size-extra-large");
  regularFont_ = {FONT_NAME, "normal", "normal"};
  boldFont_ = {FONT_NAME, "bold", "normal"};
  italicFont_ = {FONT_NAME, "normal", "italic"};
  // Has to follow the assignment of regularFont_, or the base class would get an empty description
  // on the first run.
  setRegularFontDescription(regularFont_);
}

void CorvaneThemeBase::initializeTextures() {
  createTextures({"button-white", "_button-base02", "_button-base01", "_button-base1", "_button-base2",
                  "_button-base02-selected", "_button-base01-selected", "_button-base1-selected",
                  "_button-base2-selected", "header-background", "callout-arrow-top", "callout-arrow-bottom",
                  "callout-arrow-left", "callout-arrow-right"});
  // The alert and callout backgrounds ask for this second name through tintedSkin, which throws
  // when a name is unknown.
  addTextureAliases("button-white", {"background-popup"});
}

void CorvaneThemeBase::initializeGlobals() {
  // Labels never shorten their text and the app has no text input fields, so of the global
  // factories only the overlays and the callout padding need values.
  QColor modal = getQColor("modal-overlay");
  // Colour and opacity are separate entries of the scheme, so the alpha is put in after the
  // lookup.
  modal.setAlphaF(static_cast<float>(getAlpha("modal-overlay-alpha")));
  styleProviders().setModalOverlayColor(modal);
  QColor callout = getQColor("callout-overlay");
  callout.setAlphaF(static_cast<float>(getAlpha("callout-overlay-alpha")));
  styleProviders().setCalloutOverlayColor(callout);
  styleProviders().setCalloutStagePadding(calloutStagePadding);
}

void CorvaneThemeBase::initializeStage() {
  stageColor_ = getQColor("stage-background");
}

void CorvaneThemeBase::applyStage(QWidget& root) const {
  QWidget* window = root.window();
  // Setting a palette makes Qt notify the widgets that inherit it, so a repeated styling of the
  // root view stops here when the colour already matches.
  if (window->palette().color(QPalette::Window) == stageColor_) return;
  // Starting from the window's current palette keeps its other colour roles.
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, stageColor_);
  window->setPalette(palette);
}

// The returned text is a snapshot of the current colours and sizes; after a change of scheme or
// scale it has to be built and set again.
QString CorvaneThemeBase::nativePopUpStyleSheet() const {
  auto colour = [this](const char* key) { return getQColor(key).name(); };
  const QString font = QStringLiteral("font-family: \"%1\"; font-size: %2px;")
                           .arg(QString::fromLatin1(FONT_NAME))
                           .arg(regularFontSize);
  const QString box = QStringLiteral("color: %1; background-color: %2; border: 1px solid %3;")
                          .arg(colour("text"), colour("list-background"), colour("text-disabled"));
  // The order of the arg calls matters. The two-string calls fill their markers in one pass, and a
  // single one replaces the lowest number left, wherever it occurs: %1 and %2 first, then %3 (5 /
  // 2 = 2 by integer division at the desktop scale), %4, and last %5 and %6.
  return QStringLiteral(
             "QToolTip { %1 %2 padding: %3px; }\n"
             "QMenu { %1 %2 padding: %3px 0px; }\n"
             "QMenu::item { padding: %3px %4px; background-color: transparent; }\n"
             "QMenu::item:selected { background-color: %5; }\n"
             "QMenu::item:disabled { color: %6; }\n"
             "QMenu::separator { height: 1px; margin: %3px 0px; background-color: %6; }\n")
      .arg(box, font)
      .arg(smallGutterSize / 2)
      .arg(gutterSize)
      .arg(colour("popup-background"), colour("text-disabled"));
}

// The registered functions hold a plain pointer to this theme, so it must stay alive as long as
// controls can be styled through them.
void CorvaneThemeBase::initializeStyleProviders() {
  setStyle<kit::Button>(&CorvaneThemeBase::setButtonStyles);
  setStyle<kit::ToggleButton>(&CorvaneThemeBase::setToggleButtonStyles);
  setStyle<kit::Radio>(&CorvaneThemeBase::setRadioStyles);
  setStyle<kit::Label>(&CorvaneThemeBase::setLabelStyles);
  setStyleForName<kit::Button>(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON,
                               &CorvaneThemeBase::setAlertButtonGroupButtonStyles);
  initializeControlStyleProviders();
}

// Builds a fresh skin and hands it over complete, so a repeated styling leaves no state from the
// previous scheme behind. A texture name that is given but unknown throws before the button is
// touched; a name left out passes on as unset.
void CorvaneThemeBase::setColoredButtonStates(kit::Button& button, const StateTextures& textures,
                                              const StateColors& colors, int size) {
  auto texture = [this](const std::optional<std::string>& name) -> std::optional<kit::Texture> {
    if (!name) return std::nullopt;
    const kit::Texture* t = getTexture(*name);
    if (t == nullptr) throw Error("Unknown texture: " + *name);
    return *t;
  };
  // The dereference relies on the up texture having a name: the lambda then returns a value or
  // throws.
  auto skin = imageSkin(*texture(textures.up));
  // A colour of 0 becomes an invalid QColor, which is different from black.
  skin->setDefaultColor(colors.up != 0 ? QColor::fromRgb(colors.up) : QColor());
  using S = kit::ControlState;
  skin->setColorForState(S::Hover, colorOf(colors.hover));
  skin->setColorForState(S::Down, colorOf(colors.down));
  skin->setColorForState(S::Disabled, colorOf(colors.disabled));
  skin->setTextureForState(S::Hover, texture(textures.hover));
  skin->setTextureForState(S::Down, texture(textures.down));
  skin->setTextureForState(S::Disabled, texture(textures.disabled));
  // Selected states are filled in just for toggle buttons, which lets both button classes share
  // this method.
  if (qobject_cast<kit::ToggleButton*>(&button) != nullptr) {
    skin->setSelectedTexture(texture(textures.selectedUp));
    skin->setSelectedColor(colorOf(colors.selectedUp));
    skin->setTextureForState(S::HoverSelected, texture(textures.selectedHover));
    skin->setColorForState(S::HoverSelected, colorOf(colors.selectedHover));
    skin->setTextureForState(S::DownSelected, texture(textures.selectedDown));
    skin->setColorForState(S::DownSelected, colorOf(colors.selectedDown));
    skin->setTextureForState(S::DisabledSelected, texture(textures.selectedDisabled));
    skin->setColorForState(S::DisabledSelected, colorOf(colors.selectedDisabled));
  }
  // A negative size stands for controlSize; 0 is taken literally.
  const double side = size < 0 ? controlSize : size;
  skin->setSize(QSizeF(side, side));
  button.setDefaultSkin(std::move(skin));
}

void CorvaneThemeBase::setButtonSkins(kit::Button& button, const StateTextures& textures, int size) {
  setColoredButtonStates(button, textures, StateColors{}, size);
}

void CorvaneThemeBase::setButtonFonts(kit::Button& button, int size) {
  button.setFontStyles(getTextFormat(size, "text", &boldFont_));
  button.setDisabledFontStyles(getTextFormat(size, "text-disabled", &boldFont_));
  if (qobject_cast<kit::ToggleButton*>(&button) != nullptr)
    button.setSelectedFontStyles(getTextFormat(size, "text-selected", &boldFont_));
}

void CorvaneThemeBase::setBaseButtonStyles(kit::Button& button) {
  setButtonFonts(button, regularFontSize);
  button.setLongPressDuration(LONG_PRESS_DURATION);
  button.setVerticalAlign(Qt::AlignVCenter);
  button.setPadding(kit::Padding::symmetric(smallGutterSize, gutterSize));
  button.setGap(smallGutterSize);
  button.setMinGap(smallGutterSize);
  button.setMinWidth(controlSize);
  button.setMinHeight(controlSize);
  // The touch area is larger than the smallest button: 42 px against 27 px at the desktop scale.
  button.setMinTouchWidth(gridSize);
  button.setMinTouchHeight(gridSize);
}

// The two named schemes replace the up and disabled textures, the pair setSliderTrackStyles reads;
// other scheme names keep the plain white texture.
StateTextures CorvaneThemeBase::sliderTrackTextures(const std::string& colorSchemeName) {
  StateTextures textures = sameTexture("button-white");
  if (colorSchemeName == "solarized-dark") {
    textures.up = "_button-base02-selected";
    textures.disabled = "_button-base01";
  } else if (colorSchemeName == "solarized-light") {
    textures.up = "_button-base2-selected";
    textures.disabled = "_button-base1";
  }
  return textures;
}

void CorvaneThemeBase::setButtonStyles(kit::Button& button) {
  setBaseButtonStyles(button);
  setColoredButtonStates(button, sameTexture("button-white"), readStateColors(getColor("button-states")));
}

// The button style is enough, since its helpers detect a toggle button and add the selected font,
// textures and colours.
void CorvaneThemeBase::setToggleButtonStyles(kit::ToggleButton& button) {
  setButtonStyles(button);
}

void CorvaneThemeBase::setAlertButtonGroupButtonStyles(kit::Button& button) {
  setBaseButtonStyles(button);
  setColoredButtonStates(button, sameTexture("button-white"),
                         readStateColors(getColor("alert-button-states")));
  // Must follow setBaseButtonStyles, which sets the width to controlSize: 27 px becomes 54 px at
  // the desktop scale.
  button.setMinWidth(2 * controlSize);
}

// Sets fonts and sizes directly and installs no skin.
void CorvaneThemeBase::setRadioStyles(kit::Radio& radio) {
  radio.setFontStyles(getTextFormat(regularFontSize, "text", &boldFont_));
  radio.setDisabledFontStyles(getTextFormat(regularFontSize, "text-disabled", &boldFont_));
  radio.setSelectedFontStyles(getTextFormat(regularFontSize, "text-selected", &boldFont_));
  radio.setGap(smallGutterSize);
  radio.setMinWidth(controlSize);
  radio.setMinHeight(controlSize);
  radio.setMinTouchWidth(gridSize);
  radio.setMinTouchHeight(gridSize);
}

void CorvaneThemeBase::setLabelStyles(kit::Label& label) {
  label.setTextFormat(getTextFormat(regularFontSize, "text"));
  label.setDisabledTextFormat(getTextFormat(regularFontSize, "text-disabled"));
}

}  // namespace abacor::themes
