#pragma once

#include <QPointer>
#include <QRect>
#include <string_view>

#include "calculator/ui/ViewStyleNames.h"
#include "calculator/ui/controls/Subscriptions.h"
#include "calculator/ui/popups/FactoryFactory.h"
#include "kit/TextCallout.h"

namespace abacor {

class ViewModel;

namespace kit {
class PopUpManager;
}  // namespace kit

// The error callout under the token where evaluation failed: at most one is open; a new error
// replaces it; it closes when the display leaves the error state (by editing or clearing) and
// stays open while the user touches elsewhere. Shown while editing (an unreadable paste), it
// closes with the next edit. The message is shortened by
// ErrorMessageShaper ("Mismatched right parenthesis." → "Mismatched parenthesis"). The callout
// opens below its origin only and wraps its text (the theme may set the same again).
class FormulaErrorCalloutController {
 public:
  static constexpr const char* CALLOUT_STYLE_NAME = ViewStyleNames::FORMULA_ERROR_CALLOUT;

  explicit FormulaErrorCalloutController(ViewModel& viewModel);
  FormulaErrorCalloutController(const FormulaErrorCalloutController&) = delete;
  FormulaErrorCalloutController& operator=(const FormulaErrorCalloutController&) = delete;
  ~FormulaErrorCalloutController();

  // Shows the callout among the manager's pop-ups, pointing at the origin (at its area, when
  // one is given: a token's cell in the formula row).
  void show(std::string_view message, QWidget* origin, kit::PopUpManager& popUps,
            const QRect& area = QRect());
  // The callout shown last while it is open, else null.
  kit::TextCallout* callout() const { return callout_; }
  void close();

 private:
  ViewModel& viewModel_;
  FactoryFactory::TextCalloutFactory factory_;
  QPointer<kit::TextCallout> callout_;
  Subscriptions subscriptions_;
};

}  // namespace abacor
