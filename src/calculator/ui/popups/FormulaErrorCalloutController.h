#pragma once

#include <QPointer>
#include <string_view>

#include "calculator/ui/controls/Subscriptions.h"
#include "calculator/ui/popups/ErrorCallout.h"
#include "calculator/ui/popups/FactoryFactory.h"

namespace abacor {

class ViewModel;

// The error callout under the token where evaluation failed: at most one is open; a new error
// replaces it; it closes when the display leaves the error state (by editing or clearing) and
// stays open while the user touches elsewhere. The message is shortened by
// ErrorMessageShaper ("Mismatched right parenthesis." → "Mismatched parenthesis").
class FormulaErrorCalloutController {
 public:
  static constexpr const char* CALLOUT_STYLE_NAME = "abacor-formula_error-callout";

  explicit FormulaErrorCalloutController(ViewModel& viewModel);
  FormulaErrorCalloutController(const FormulaErrorCalloutController&) = delete;
  FormulaErrorCalloutController& operator=(const FormulaErrorCalloutController&) = delete;
  ~FormulaErrorCalloutController();

  void show(std::string_view message, QWidget* origin);
  // The callout shown last while it is open, else null.
  ErrorCallout* callout() const;

 private:
  ViewModel& viewModel_;
  FactoryFactory::TextCalloutFactory factory_;
  QPointer<ErrorCallout> callout_;
  Subscriptions subscriptions_;
};

}  // namespace abacor
