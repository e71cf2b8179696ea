/*
 * Builds the calculator's display panel on initialisation, handing the shared models and
 * controllers to the three rows it creates. The references are stored at construction for that
 * later moment, so the objects behind them must outlive the panel.
 */
#include "calculator/ui/controls/Display.h"

#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/ResultDisplay.h"
#include "calculator/ui/controls/StatusBar.h"
#include "kit/LinearLayout.h"

namespace abacor {

Display::Display(Model& model, ViewModel& viewModel, SettingsModel* settingsModel,
                 DisplayController& displayController, PopUpController& popUpController, QWidget* parent)
    : kit::LayoutGroup(parent),
      model_(model),
      viewModel_(viewModel),
      settingsModel_(settingsModel),
      displayController_(displayController),
      popUpController_(popUpController) {}

void Display::initialize() {
  // A layout set before initialisation is kept; the justified column is the fallback.
  if (layout() == nullptr) {
    auto column = std::make_shared<kit::VerticalLayout>();
    column->setHorizontalAlign(kit::HorizontalAlign::Justify);
    setLayout(column);
  }
  statusBar_ = new StatusBar(model_, viewModel_, this);
  formulaEditor_ = new FormulaEditor(model_, viewModel_, displayController_, popUpController_, this);
  resultDisplay_ = new ResultDisplay(model_, viewModel_, this);
  addChild(statusBar_);
  addChild(formulaEditor_);
  addChild(resultDisplay_);
}

}  // namespace abacor
