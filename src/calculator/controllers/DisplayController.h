#pragma once

#include <cstdint>

namespace abacor {

class AppController;
class IPopUpController;
class Model;
class SettingsModel;
class ViewModel;

// The one way the display moves the caret: a tap on a token cell or on the empty room of
// the formula editor.
//
//   moveCaret(i) while a result or an error is shown: the display state becomes INPUT
//                first (the application controller then makes the formula editable), then
//                the caret moves;
//   moveCaret(i) where token i − 1 is a function with parentheses: the caret goes to i + 1,
//                past the function's own "(", so it never stands between the two.
// The index is passed on unchecked: the view model refuses one outside [0, maxCaretIndex]
// with its range error. The settings model, the application controller and the pop-up
// controller are held for the views that share this controller; moveCaret needs none of them.
class DisplayController {
 public:
  DisplayController(Model& model, ViewModel& viewModel, SettingsModel* settingsModel = nullptr,
                    AppController* appController = nullptr, IPopUpController* popUpController = nullptr)
      : model_(model),
        viewModel_(viewModel),
        settingsModel_(settingsModel),
        appController_(appController),
        popUpController_(popUpController) {}
  DisplayController(const DisplayController&) = delete;
  DisplayController& operator=(const DisplayController&) = delete;

  void moveCaret(std::int32_t index);

  Model& model() const { return model_; }
  ViewModel& viewModel() const { return viewModel_; }
  SettingsModel* settingsModel() const { return settingsModel_; }
  AppController* appController() const { return appController_; }
  IPopUpController* popUpController() const { return popUpController_; }

 private:
  Model& model_;
  ViewModel& viewModel_;
  SettingsModel* settingsModel_;
  AppController* appController_;
  IPopUpController* popUpController_;
};

}  // namespace abacor
