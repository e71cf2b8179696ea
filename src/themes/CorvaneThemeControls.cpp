// The looks of the kit's pop-ups, groups, headers, scroll bars and sliders
// (CorvaneThemeBase, continued).
#include "kit/Alert.h"
#include "kit/ButtonGroup.h"
#include "kit/Callout.h"
#include "kit/ColorSkin.h"
#include "kit/Header.h"
#include "kit/ImageSkin.h"
#include "kit/Label.h"
#include "kit/ScrollContainer.h"
#include "kit/SimpleScrollBar.h"
#include "kit/Slider.h"
#include "kit/TextCallout.h"
#include "kit/ToggleButton.h"
#include "themes/CorvaneThemeBase.h"
#include "utils/Errors.h"

namespace abacor::themes {

// Binds the kit's compound controls and their parts to the style functions below. A control class
// gets a default function, while parts such as an alert's header or a slider's thumb are reached
// through style names, some defined by the kit and some by this theme. Parents pass the theme's
// names on: setSliderStyles and setAlertButtonGroupStyles put them on the control, and the parts
// carrying them are then styled by the function registered here. Skins come from tintedSkin, from
// the shared button helper or from a plain colour, with sizes read from the theme's fields at the
// time of styling.
void CorvaneThemeBase::initializeControlStyleProviders() {
  using Self = CorvaneThemeBase;
  setStyle<kit::Alert>(&Self::setAlertStyles);
  // The temporary UTF-8 buffer lives until the end of the statement, long enough because
  // setStyleForName converts the name to a QString during the call.
  setStyleForName<kit::ButtonGroup>(kit::Alert::BUTTON_GROUP_STYLE_NAME.toUtf8().constData(),
                                    &Self::setAlertButtonGroupStyles);
  setStyleForName<kit::Header>(kit::Alert::HEADER_STYLE_NAME.toUtf8().constData(),
                               &Self::setAlertHeaderStyles);
  setStyle<kit::Header>(&Self::setHeaderStyles);
  setStyle<kit::ButtonGroup>(&Self::setButtonGroupStyles);
  // Kept in a variable since two registrations read its buffer.
  const QByteArray groupButton = kit::ButtonGroup::BUTTON_STYLE_NAME.toUtf8();
  setStyleForName<kit::Button>(groupButton.constData(), &Self::setButtonGroupButtonStyles);
  // Button and ToggleButton have separate slots, so the same name is registered in both; otherwise
  // toggles in a group would miss this style.
  setStyleForName<kit::ToggleButton>(groupButton.constData(), &Self::setButtonGroupButtonStyles);
  setStyle<kit::Callout>(&Self::setCalloutStyles);
  setStyle<kit::TextCallout>(&Self::setTextCalloutStyles);
  setStyle<kit::ScrollContainer>(&Self::setScrollContainerStyles);
  setStyle<kit::SimpleScrollBar>(&Self::setSimpleScrollBarStyles);
  setStyleForName<kit::Button>(kit::SimpleScrollBar::THUMB_STYLE_NAME.toUtf8().constData(),
                               &Self::setSimpleScrollBarThumbStyles);
  setStyle<kit::Slider>(&Self::setSliderStyles);
  setStyleForName<kit::Button>(kit::Slider::THUMB_STYLE_NAME.toUtf8().constData(),
                               &Self::setSliderThumbStyles);
  for (const char* name :
       {THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK})
    setStyleForName<kit::Button>(name, &Self::setHorizontalSliderTrackStyles);
  for (const char* name :
       {THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK})
    setStyleForName<kit::Button>(name, &Self::setVerticalSliderTrackStyles);
}

// Looks up texture and colour anew on each call, so a skin made after a scheme change carries the
// new tint. An unknown texture name throws instead of dereferencing a null pointer.
std::shared_ptr<kit::ImageSkin> CorvaneThemeBase::tintedSkin(const std::string& texture,
                                                             const char* colorKey) const {
  const kit::Texture* t = getTexture(texture);
  if (t == nullptr) throw Error("Unknown texture: " + texture);
  auto skin = imageSkin(*t);
  skin->setDefaultColor(getQColor(colorKey));
  return skin;
}

void CorvaneThemeBase::setAlertStyles(kit::Alert& alert) {
  alert.setBackgroundSkin(tintedSkin("background-popup", "popup-background"));
  alert.messageContainer()->setScrollBarDisplayMode(kit::ScrollBarDisplayMode::Float);
  kit::Label* message = alert.messageLabel();
  message->setTextFormat(getTextFormat(smallFontSize, "text"));
  message->setWordWrap(true);
  // The casts are needed because a braced list does not accept a non-constant int where a double
  // is expected.
  alert.setPadding({0, static_cast<double>(gutterSize), static_cast<double>(smallGutterSize),
                    static_cast<double>(gutterSize)});
  alert.setGap(smallGutterSize);
  // Caps both directions at the same value, 552 design pixels or 261 px at the desktop scale.
  alert.setMaxWidth(popUpFillSize);
  alert.setMaxHeight(popUpFillSize);
}

void CorvaneThemeBase::setAlertButtonGroupStyles(kit::ButtonGroup& group) {
  group.setDirection(Qt::Horizontal);
  group.setHorizontalAlign(kit::HorizontalAlign::Center);
  group.setVerticalAlign(kit::VerticalAlign::Justify);
  group.setDistributeButtonSizes(false);
  group.setGap(smallGutterSize);
  group.setPadding(kit::Padding::all(smallGutterSize));
  // Leads the group's buttons to setAlertButtonGroupButtonStyles, registered under this name in
  // initializeStyleProviders, with its own colours and double minimum width.
  group.setCustomButtonStyleName(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
}

void CorvaneThemeBase::setAlertHeaderStyles(kit::Header& header) {
  header.setMinWidth(gridSize);
  header.setMinHeight(gridSize);
  header.setPadding(kit::Padding::all(smallGutterSize));
  header.setGap(smallGutterSize);
  header.setTitleGap(smallGutterSize);
  header.setTitleFormat(getTextFormat(extraLargeFontSize, "text", &boldFont_));
  header.setDisabledTitleFormat(getTextFormat(extraLargeFontSize, "text-disabled", &boldFont_));
  // An alert's header has no background of its own, so the alert's popup background stays visible
  // behind the title.
  header.setBackgroundSkin(nullptr);
}

void CorvaneThemeBase::setHeaderStyles(kit::Header& header) {
  // Has to run first: it clears the background skin, which would undo the one set below.
  setAlertHeaderStyles(header);
  // The tile is one uniform column wide, so stretching it across shows the same as repeating.
  auto skin = imageSkin(*getTexture("header-background"));
  skin->setSize(QSizeF(gridSize, gridSize));
  header.setBackgroundSkin(std::move(skin));
}

void CorvaneThemeBase::setButtonGroupStyles(kit::ButtonGroup& group) {
  group.setMinWidth(popUpFillSize);
  group.setGap(smallGutterSize);
}

// Serves plain and toggle buttons alike, as the helpers add the selected looks where they apply.
void CorvaneThemeBase::setButtonGroupButtonStyles(kit::Button& button) {
  setBaseButtonStyles(button);
  setColoredButtonStates(button, sameTexture("button-white"),
                         readStateColors(getColor("button-group-button-states")));
  button.setPadding(kit::Padding::symmetric(smallGutterSize, gutterSize));
  button.setGap(smallGutterSize);
  button.setMinGap(smallGutterSize);
  // Overrides the controlSize minimum from setBaseButtonStyles, so these buttons are at least as
  // large as their touch area: 42 px instead of 27 px at the desktop scale.
  button.setMinWidth(gridSize);
  button.setMinHeight(gridSize);
  button.setMinTouchWidth(gridSize);
  button.setMinTouchHeight(gridSize);
}

void CorvaneThemeBase::setCalloutStyles(kit::Callout& callout) {
  auto body = tintedSkin("background-popup", "popup-background");
  // A small base size, 11 design pixels or 5 px at the desktop scale, keeps the skin from imposing
  // a larger body than the content needs.
  body->setSize(QSizeF(calloutBackgroundMinSize, calloutBackgroundMinSize));
  callout.setBackgroundSkin(std::move(body));
  const std::pair<kit::CalloutPosition, const char*> arrows[] = {
      {kit::CALLOUT_TOP, "callout-arrow-top"},
      {kit::CALLOUT_BOTTOM, "callout-arrow-bottom"},
      {kit::CALLOUT_LEFT, "callout-arrow-left"},
      {kit::CALLOUT_RIGHT, "callout-arrow-right"}};
  // Skins for the four sides are prepared together, so the callout has a matching arrow whichever
  // side it is placed on.
  for (const auto& [side, texture] : arrows) callout.setArrowSkin(side, tintedSkin(texture, "callout-arrow"));
  callout.setPadding(kit::Padding::all(smallGutterSize));
  // The gap is negative, -2 at the desktop scale, so arrow and body overlap rather than leave a
  // seam.
  callout.setArrowGap(calloutArrowGap);
}

void CorvaneThemeBase::setTextCalloutStyles(kit::TextCallout& callout) {
  // TextCallout has its own default slot, so the common callout look is applied explicitly before
  // the text formats.
  setCalloutStyles(callout);
  callout.setTextFormat(getTextFormat(regularFontSize, "text"));
  callout.setDisabledTextFormat(getTextFormat(regularFontSize, "text-disabled"));
}

void CorvaneThemeBase::setScrollContainerStyles(kit::ScrollContainer& container) {
  container.setScrollBarDisplayMode(kit::ScrollBarDisplayMode::Float);
  // The value is handed over at styling time; changing the theme's field later reaches a container
  // when its style runs again.
  container.setDragThreshold(scrollDragThreshold);
}

void CorvaneThemeBase::setSimpleScrollBarStyles(kit::SimpleScrollBar& bar) {
  const double g = scrollBarGutterSize;
  // The side without padding depends on the direction at this moment, so a bar whose direction
  // changes later needs its style applied again.
  if (bar.direction() == Qt::Horizontal)
    bar.setPadding({0, g, g, g});
  else
    bar.setPadding({g, g, g, 0});
}

// Uses a solid colour skin, so the thumb looks the same in its different states and needs no
// texture. Its base size is a 2 px square at the desktop scale.
void CorvaneThemeBase::setSimpleScrollBarThumbStyles(kit::Button& thumb) {
  const double side = scrollBarGutterSize;
  thumb.setDefaultSkin(std::make_shared<kit::ColorSkin>(getQColor("text-disabled"), QSizeF(side, side)));
  thumb.setHasLabel(false);
}

void CorvaneThemeBase::setSliderStyles(kit::Slider& slider) {
  slider.setTrackInteractionMode(kit::TrackInteractionMode::ToValue);
  // The direction picks the names for both track halves, and through them which track function
  // runs; it must be set before the slider is styled.
  const bool horizontal = slider.direction() == Qt::Horizontal;
  slider.setCustomMinimumTrackStyleName(horizontal ? THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK
                                                   : THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK);
  slider.setCustomMaximumTrackStyleName(horizontal ? THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK
                                                   : THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK);
}

void CorvaneThemeBase::setSliderThumbStyles(kit::Button& thumb) {
  setColoredButtonStates(thumb, sameTexture("button-white"),
                         readStateColors(getColor("simple-button-states")));
  thumb.setHasLabel(false);
  // The two terms are rounded separately: 58 gives 27 and 10 gives 5, so the side is 22 px at the
  // desktop scale. The touch area below stays at 42 px.
  const double side = controlSize - scaleValue(10);
  thumb.setMinWidth(side);
  thumb.setMinHeight(side);
  thumb.setMinTouchWidth(gridSize);
  thumb.setMinTouchHeight(gridSize);
}

// No tint is set here: the scheme shows through the choice of texture. The disabled texture is
// optional, and without one that state is left unset on the skin.
void CorvaneThemeBase::setSliderTrackStyles(kit::Button& track, double width, double height) {
  const StateTextures textures = sliderTrackTextures(colorSchemeName());
  auto skin = imageSkin(*getTexture(textures.up));
  if (textures.disabled)
    skin->setTextureForState(kit::ControlState::Disabled, *getTexture(*textures.disabled));
  skin->setSize(QSizeF(width, height));
  track.setDefaultSkin(std::move(skin));
  track.setHasLabel(false);
}

// The long side is wideControlSize: 146 by 27 px at the desktop scale.
void CorvaneThemeBase::setHorizontalSliderTrackStyles(kit::Button& track) {
  setSliderTrackStyles(track, wideControlSize, controlSize);
}

// Width and height swap places for the upright track, giving 27 by 146 px.
void CorvaneThemeBase::setVerticalSliderTrackStyles(kit::Button& track) {
  setSliderTrackStyles(track, controlSize, wideControlSize);
}

}  // namespace abacor::themes
