/*
 * Shows the release-notes alert and the formula error callout over one root widget, through that
 * root's PopUpManager. Both show methods get the manager from popUpManager(), which follows
 * root(): the widget that was set, or the active window when there is none. Without a manager
 * showChangeLog() throws, while showFormulaError() moves the root to the window of its origin.
 */
#include "calculator/ui/popups/PopUpController.h"

#include <QApplication>
#include <QWidget>

#include "calculator/data/ViewModel.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "kit/PopUpManager.h"
#include "math/expression/MathExpression.h"
#include "utils/Errors.h"

namespace abacor {

PopUpController::PopUpController(Model& model, ViewModel& viewModel, SettingsModel* settingsModel)
    : model_(model), viewModel_(viewModel), settingsModel_(settingsModel) {}

PopUpController::~PopUpController() = default;

void PopUpController::setAppController(AppController& appController) {
  if (appController_ != nullptr)
    throw Error("Illegal operation for an already initialized property appController.");
  appController_ = &appController;
  // The alert controller may have been made before the app was known, with a null pointer, so it
  // is told now.
  if (changeLogAlertController_) changeLogAlertController_->setAppController(appController_);
}

void PopUpController::setRoot(QWidget* root) {
  if (root_ == root) return;
  root_ = root;
  // The cached manager belongs to the old root; popUpManager() looks up the new one when next
  // asked.
  popUpManager_ = nullptr;
}

QWidget* PopUpController::root() const {
  if (root_) return root_;
  return QApplication::activeWindow();
}

kit::PopUpManager* PopUpController::popUpManager() {
  QWidget* r = root();
  if (r == nullptr) return nullptr;
  // With no root set, root() can change with the active window, so a cached manager counts only
  // while its root is still the current one.
  if (!popUpManager_ || popUpManager_->root() != r) popUpManager_ = kit::PopUpManager::of(r);
  return popUpManager_;
}

FormulaErrorCalloutController& PopUpController::formulaErrorCalloutController() {
  if (!formulaErrorCalloutController_)
    formulaErrorCalloutController_ = std::make_unique<FormulaErrorCalloutController>(viewModel_);
  return *formulaErrorCalloutController_;
}

ChangeLogAlertController& PopUpController::changeLogAlertController() {
  if (!changeLogAlertController_)
    changeLogAlertController_ = std::make_unique<ChangeLogAlertController>(appController_);
  return *changeLogAlertController_;
}

void PopUpController::showChangeLog(const std::vector<ChangeLogEntry>& entries) {
  kit::PopUpManager* popUps = popUpManager();
  if (popUps == nullptr) throw Error("No view to show the release notes over.");
  changeLogAlertController().show(entries, *popUps);
}

void PopUpController::showFormulaError(QWidget* origin, const QRect& area) {
  const ViewModel::Result& result = viewModel_.result();
  const std::string message = result && result->errorMessage() ? *result->errorMessage() : std::string();
  if (origin == nullptr) return;
  kit::PopUpManager* popUps = popUpManager();
  // isAncestorOf() is false for another window and for the root itself; in both cases the origin's
  // window becomes the root, and stays so for later pop-ups.
  if (popUps == nullptr || !popUps->root()->isAncestorOf(origin)) {
    setRoot(origin->window());
    popUps = popUpManager();
  }
  formulaErrorCalloutController().show(message, origin, *popUps, area);
}

}  // namespace abacor
