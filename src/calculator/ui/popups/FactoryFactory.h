#pragma once

#include <QString>
#include <functional>

namespace abacor {

namespace kit {
class Alert;
class TextCallout;
}  // namespace kit

// Factories of pop-ups that carry one extra style name, so that the theme styles that one
// pop-up apart from the kit's defaults:
//   createAlertFactory("abacor-change-log-alert")()       → a new alert with that style name
//   createTextCalloutFactory("abacor-formula_error-callout")() → a new text callout with it
class FactoryFactory {
 public:
  using AlertFactory = std::function<kit::Alert*()>;
  using TextCalloutFactory = std::function<kit::TextCallout*()>;

  static AlertFactory createAlertFactory(const QString& styleName);
  static TextCalloutFactory createTextCalloutFactory(const QString& styleName);
};

}  // namespace abacor
