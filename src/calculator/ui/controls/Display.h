#pragma once

#include "kit/LayoutGroup.h"

namespace abacor {

class DisplayController;
class FormulaEditor;
class Model;
class PopUpController;
class ResultDisplay;
class SettingsModel;
class StatusBar;
class ViewModel;

// The display panel: the status bar, the formula editor and the result display, made when
// it is initialised and stacked in this order (the theme sets the stacking; by default a
// column at full width).
class Display : public kit::LayoutGroup {
  Q_OBJECT

 public:
  Display(Model& model, ViewModel& viewModel, SettingsModel* settingsModel,
          DisplayController& displayController, PopUpController& popUpController, QWidget* parent = nullptr);

  // Null until the first validation.
  StatusBar* statusBar() const { return statusBar_; }
  FormulaEditor* formulaEditor() const { return formulaEditor_; }
  ResultDisplay* resultDisplay() const { return resultDisplay_; }

 protected:
  void initialize() override;

 private:
  Model& model_;
  ViewModel& viewModel_;
  SettingsModel* settingsModel_;
  DisplayController& displayController_;
  PopUpController& popUpController_;
  StatusBar* statusBar_ = nullptr;
  FormulaEditor* formulaEditor_ = nullptr;
  ResultDisplay* resultDisplay_ = nullptr;
};

}  // namespace abacor
