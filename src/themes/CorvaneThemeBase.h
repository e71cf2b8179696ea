#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/ImageSkin.h"
#include "kit/StyleProviders.h"
#include "themes/StateSet.h"
#include "themes/ThemeBase.h"

namespace abacor::kit {
class Alert;
class Button;
class ButtonGroup;
class Callout;
class Control;
class Header;
class Label;
class Radio;
class ScrollContainer;
class SimpleScrollBar;
class Slider;
class TextCallout;
class ToggleButton;
}  // namespace abacor::kit

namespace abacor::themes {

// The general-purpose theme: one font (DejaVu Sans Mono in three faces), the design dimensions,
// the textures of the atlas and a style function for each standard control of the kit. Buttons
// are one white texture tinted per state with the colours of the scheme, so the colour scheme,
// not an image, decides how a key looks up, hovered, pressed or disabled.
//
// Dimensions are design pixels passed through scaleValue; at the desktop scale 125 ÷ 264:
//   gridSize 88 → 42, gutterSize 22 → 10, controlSize 58 → 27, calloutArrowGap → −2
//
// The subclass loads the atlas, the metadata, the base style and sets the names, then calls
// initialize(): first validation and scale (ThemeBase), then dimensions, fonts, textures,
// global factories, the stage colour and the style functions. Every later validation that
// changed something re-derives dimensions, fonts, factories and the stage colour; the style
// functions read them when they run, so re-styling a tree shows the new values.
class CorvaneThemeBase : public ThemeBase {
 public:
  static constexpr double LONG_PRESS_DURATION = 0.3;
  static constexpr int ORIGINAL_DPI_IPHONE_RETINA = 326;
  static constexpr int ORIGINAL_DPI_IPAD_RETINA = 264;
  static constexpr const char* FONT_NAME = "DejaVuSansMono";

  static constexpr const char* THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON =
      "solarized-alert-button-group-button";
  static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK =
      "solarized-horizontal-slider-minimum-track";
  static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK =
      "solarized-horizontal-slider-maximum-track";
  static constexpr const char* THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK =
      "solarized-vertical-slider-minimum-track";
  static constexpr const char* THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK =
      "solarized-vertical-slider-maximum-track";

  // A design density of 0 becomes 264 on a tablet-sized screen and 326 otherwise.
  CorvaneThemeBase(TimerUtil& timers, ScreenInfo screen, std::string styleName, std::string colorSchemeName,
                   bool scaleToDensity = true, int designDensity = 0);

  // Design dimensions, scaled.
  int gridSize = 0;
  int smallGutterSize = 0;
  int gutterSize = 0;
  int controlSize = 0;
  int popUpFillSize = 0;
  int calloutBackgroundMinSize = 0;
  int calloutStagePadding = 0;
  int calloutArrowGap = 0;
  int scrollBarGutterSize = 0;
  // How far (px, unscaled: a pointer's jitter does not grow with the design) a touch moves
  // before a scroll container takes it as a drag; every container of the theme uses it.
  double scrollDragThreshold = 8;
  int wideControlSize = 0;

  // Font sizes from the style table, scaled.
  int tinyFontSize = 0;
  int smallFontSize = 0;
  int regularFontSize = 0;
  int largeFontSize = 0;
  int extraLargeFontSize = 0;

  // The three faces.
  const FontDescription& regularFont() const { return regularFont_; }
  const FontDescription& boldFont() const { return boldFont_; }
  const FontDescription& italicFont() const { return italicFont_; }

  // "stage-background": the stage and the native window are filled with it.
  QColor stageColor() const { return stageColor_; }
  // Makes the stage colour the window colour of the root's window (its palette, which the
  // root's widgets inherit; the application's palette stays as it is). A theme calls it from
  // the root view's style.
  void applyStage(QWidget& root) const;

  // The two button helpers. Colours of 0 count as not given (the state keeps the "up" look).
  virtual void setColoredButtonStates(kit::Button& button, const StateTextures& textures,
                                      const StateColors& colors, int size = -1);
  virtual void setButtonSkins(kit::Button& button, const StateTextures& textures, int size = -1);
  // Regular size, bold, "text" / "text-disabled" / "text-selected"; long press 0.3 s; label
  // centred vertically; paddings and gaps; minimum and touch sizes.
  virtual void setBaseButtonStyles(kit::Button& button);
  // Fonts of a button in size, bold: "text", "text-disabled" and, for toggle buttons,
  // "text-selected".
  void setButtonFonts(kit::Button& button, int size);

  // A style sheet for the platform's own pop-ups, which draw no skins: tooltips (QToolTip) and
  // context menus (QMenu) in the scheme's "list-background", "text", "text-disabled" and
  // "popup-background" (a menu's selected item) and the regular font at the regular size.
  // Set on a root widget, it reaches every tooltip and menu of the tree.
  QString nativePopUpStyleSheet() const;

  // The slider track's textures for the scheme: up and disabled.
  static StateTextures sliderTrackTextures(const std::string& colorSchemeName);

 protected:
  void initialize();
  void validateTheme() override;
  void validateScale() override;
  // 264 on a tablet-sized screen and 326 otherwise, unless the constructor was given one.
  int designDensityFor(const ScreenInfo& screen) const override;

  virtual void initializeDimensions();
  virtual void initializeFonts();
  virtual void initializeTextures();
  virtual void initializeGlobals();
  virtual void initializeStage();
  virtual void initializeStyleProviders();
  void initializeControlStyleProviders();

  // Style functions of the standard controls.
  virtual void setButtonStyles(kit::Button& button);
  virtual void setToggleButtonStyles(kit::ToggleButton& button);
  virtual void setAlertButtonGroupButtonStyles(kit::Button& button);
  virtual void setRadioStyles(kit::Radio& radio);
  virtual void setLabelStyles(kit::Label& label);
  virtual void setAlertStyles(kit::Alert& alert);
  virtual void setAlertButtonGroupStyles(kit::ButtonGroup& group);
  virtual void setAlertHeaderStyles(kit::Header& header);
  virtual void setHeaderStyles(kit::Header& header);
  virtual void setButtonGroupStyles(kit::ButtonGroup& group);
  virtual void setButtonGroupButtonStyles(kit::Button& button);
  virtual void setCalloutStyles(kit::Callout& callout);
  virtual void setTextCalloutStyles(kit::TextCallout& callout);
  virtual void setScrollContainerStyles(kit::ScrollContainer& container);
  virtual void setSimpleScrollBarStyles(kit::SimpleScrollBar& bar);
  // A scroll bar's thumb: a solid "text-disabled" bar scrollBarGutterSize thick, no label.
  virtual void setSimpleScrollBarThumbStyles(kit::Button& thumb);
  virtual void setSliderStyles(kit::Slider& slider);
  virtual void setSliderThumbStyles(kit::Button& thumb);
  virtual void setHorizontalSliderTrackStyles(kit::Button& track);
  virtual void setVerticalSliderTrackStyles(kit::Button& track);
  // A track half: the scheme's track textures at width × height, no label.
  void setSliderTrackStyles(kit::Button& track, double width, double height);
  // The image skin of a texture tinted by a scheme colour.
  std::shared_ptr<kit::ImageSkin> tintedSkin(const std::string& texture, const char* colorKey) const;

  // Registers a style function for the slot of control class T (the default) or for a style
  // name in that slot; the function may take T or a base class of it.
  template <class T, class Self, class Arg>
  void setStyle(void (Self::*function)(Arg&));
  template <class T, class Self, class Arg>
  void setStyleForName(const char* styleName, void (Self::*function)(Arg&));
  template <class T>
  void setStyleForName(const char* styleName, std::function<void(T&)> function);

 private:
  FontDescription regularFont_;
  FontDescription boldFont_;
  FontDescription italicFont_;
  QColor stageColor_;
  // As given to the constructor: 0 follows the screen's size.
  int requestedDesignDensity_;
};

template <class T, class Self, class Arg>
void CorvaneThemeBase::setStyle(void (Self::*function)(Arg&)) {
  auto* self = static_cast<Self*>(this);
  styleProviders().forClass<T>().setDefaultStyleFunction([self, function](kit::Control& control) {
    if (auto* target = qobject_cast<T*>(&control)) (self->*function)(*target);
  });
}

template <class T, class Self, class Arg>
void CorvaneThemeBase::setStyleForName(const char* styleName, void (Self::*function)(Arg&)) {
  auto* self = static_cast<Self*>(this);
  setStyleForName<T>(styleName,
                     std::function<void(T&)>([self, function](T& control) { (self->*function)(control); }));
}

template <class T>
void CorvaneThemeBase::setStyleForName(const char* styleName, std::function<void(T&)> function) {
  styleProviders().forClass<T>().setFunctionForStyleName(
      QString::fromUtf8(styleName), [function = std::move(function)](kit::Control& control) {
        if (auto* target = qobject_cast<T*>(&control)) function(*target);
      });
}

}  // namespace abacor::themes
