#include "calculator/ui/popups/FormulaErrorCalloutController.h"

#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/display/ErrorMessageShaper.h"
#include "calculator/events/ViewModelEventType.h"

namespace abacor {

FormulaErrorCalloutController::FormulaErrorCalloutController(ViewModel& viewModel)
    : viewModel_(viewModel),
      factory_(FactoryFactory::createTextCalloutFactory(QString::fromLatin1(CALLOUT_STYLE_NAME))) {
  subscriptions_.on(viewModel_, ViewModelEventType::DISPLAY_STATE_CHANGE, [this] {
    if (viewModel_.displayState() != &DisplayState::ERROR && callout() != nullptr) callout_->close();
  });
}

FormulaErrorCalloutController::~FormulaErrorCalloutController() {
  if (callout_) callout_->close();
}

ErrorCallout* FormulaErrorCalloutController::callout() const {
  return callout_ && callout_->isOpen() ? callout_.data() : nullptr;
}

void FormulaErrorCalloutController::show(std::string_view message, QWidget* origin) {
  if (callout() != nullptr) callout_->close();
  if (origin == nullptr) return;
  ErrorCallout* callout = factory_();
  callout->setText(QString::fromStdString(ErrorMessageShaper::shape(message)));
  callout->open(origin);
  callout_ = callout;
}

}  // namespace abacor
