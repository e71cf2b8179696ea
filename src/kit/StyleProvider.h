#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <utility>

namespace abacor::kit {

class Control;

// Applies a look to a control: fonts, colours, skins, paddings, layouts. A theme fills these.
class IStyleProvider {
 public:
  virtual ~IStyleProvider() = default;
  virtual void applyStyles(Control& control) = 0;
};

// A style provider of functions: for each style name of the control, in the order the names
// were added, the function registered for that name; when none of its names has a function,
// the default function. A name's function thus replaces the class look (a scroll bar thumb
// named "abacor-formula-editor-scrollbar-thumb" gets only its own 4 px skin, none of the button
// look); a function that wants the class look as well calls it itself.
//
//   auto& p = StyleProviders::forClass<Button>();
//   p.setDefaultStyleFunction([&](Control& c) { setButtonLook(static_cast<Button&>(c)); });
//   p.setFunctionForStyleName("abacor-keypad-main-button", styleMainKey);   // key look, then tint
//   p.setFunctionForStyleName("abacor-keypad-smaller-font-button", smallerFont);  // fonts only
//   // a key named main-button + smaller-font-button: styleMainKey, then smallerFont
class StyleNameFunctionStyleProvider : public IStyleProvider {
 public:
  using StyleFunction = std::function<void(Control&)>;

  void setDefaultStyleFunction(StyleFunction function) { defaultFunction_ = std::move(function); }
  const StyleFunction& defaultStyleFunction() const { return defaultFunction_; }
  // An empty function removes the name's entry.
  void setFunctionForStyleName(const QString& styleName, StyleFunction function);
  const StyleFunction* functionForStyleName(const QString& styleName) const;
  void clearStyleFunctions();

  void applyStyles(Control& control) override;

 private:
  StyleFunction defaultFunction_;
  QHash<QString, StyleFunction> byName_;
};

}  // namespace abacor::kit
