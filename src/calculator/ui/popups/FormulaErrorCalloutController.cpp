#include "calculator/ui/popups/FormulaErrorCalloutController.h"

#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/display/ErrorMessageShaper.h"
#include "calculator/events/ViewModelEventType.h"
#include "kit/PopUpManager.h"

namespace abacor {

FormulaErrorCalloutController::FormulaErrorCalloutController(ViewModel& viewModel)
    : viewModel_(viewModel),
      factory_(FactoryFactory::createTextCalloutFactory(QString::fromLatin1(CALLOUT_STYLE_NAME))) {
  auto closeUnlessError = [this] {
    if (viewModel_.displayState() != &DisplayState::ERROR) close();
  };
  subscriptions_.on(viewModel_, ViewModelEventType::DISPLAY_STATE_CHANGE, closeUnlessError);
  // A callout opened while editing (an unreadable paste) goes with the next edit, which
  // always moves the caret; an evaluation error keeps its callout until the state changes.
  subscriptions_.on(viewModel_, ViewModelEventType::CARET_INDEX_CHANGE, closeUnlessError);
}

FormulaErrorCalloutController::~FormulaErrorCalloutController() {
  close();
}

void FormulaErrorCalloutController::close() {
  // A closed callout deletes itself; it is forgotten at once.
  if (kit::TextCallout* open = callout_.data()) {
    callout_ = nullptr;
    open->close();
  }
}

void FormulaErrorCalloutController::show(std::string_view message, QWidget* origin, kit::PopUpManager& popUps,
                                         const QRect& area) {
  close();
  if (origin == nullptr) return;
  kit::TextCallout* callout = factory_();
  callout->setText(QString::fromStdString(ErrorMessageShaper::shape(message)));
  callout->setWordWrap(true);
  callout->setSupportedPositions(kit::CALLOUT_BOTTOM);
  callout->setCloseOnTouchBeganOutside(false);
  callout->setCloseOnTouchEndedOutside(false);
  callout->setOrigin(origin, area);
  QObject::connect(callout, &kit::Callout::closed, [this, callout] {
    if (callout_ == callout) callout_ = nullptr;
  });
  callout->showIn(popUps, false);
  callout_ = callout;
}

}  // namespace abacor
