/*
 * Stands in for the keypad controller in tests: each override appends one line of text to a shared
 * log, and many do nothing more. The mode, format and angle unit setters write their log line
 * first and then change state, either in the view model given to the constructor or in a field
 * here. Token pointers go to a second list that lives longer than the log. A test drives the
 * keypad, drains the log and compares it with the calls it expects.
 */
#pragma once

#include <string>
#include <vector>

#include "calculator/controllers/IKeypadController.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "math/AngleUnit.h"

namespace abacor {

// Records every controller call as text ("inputToken", "deleteToken true",
// "setResultDisplayFormat NORMAL_2", …) and the tokens handed to inputToken. Like the real
// controller it applies modes and formats to the view model (setters ignore unchanged
// values) and keeps an angle unit, so that the keypad's echo can be followed.
class RecordingKeypadController : public IKeypadController {
 public:
  explicit RecordingKeypadController(ViewModel& viewModel) : viewModel_(viewModel) {}

  std::vector<std::string> calls;
  // Pointers are not owned, so the tokens must outlive their use here. take() leaves this list
  // alone: after two inputs, a take() and a third input, calls holds one entry and tokens holds
  // three.
  std::vector<const MathToken*> tokens;
  // Holds the address of the unit last passed to setAngleUnitMode, so that unit must outlive this
  // object's use of it.
  const AngleUnit* angleUnit = &AngleUnit::DEGREE;

  // Drains the log, so each call returns just the entries made since the one before.
  std::vector<std::string> take() {
    auto out = std::move(calls);
    // A moved-from vector is valid but its contents are unspecified; clearing it guarantees the
    // next log starts empty.
    calls.clear();
    return out;
  }

  void showSettings() override { calls.push_back("showSettings"); }
  void inputToken(const MathToken* token) override {
    calls.push_back("inputToken");
    tokens.push_back(token);
  }
  void clearAC() override { calls.push_back("clearAC"); }
  // Logs a single entry even though the display format changes too, because the view model is set
  // directly and not through setResultDisplayFormat. The digits reset is a static call, so it
  // reaches beyond this object. Insert, trig and angle unit modes stay as they were.
  void clearMode() override {
    calls.push_back("clearMode");
    ResultDisplayFormat::resetDigits();
    viewModel_.setResultDisplayFormat(&ResultDisplayFormat::defaultValue());
  }
  void clearMemory() override { calls.push_back("clearMemory"); }
  void clearHistory() override { calls.push_back("clearHistory"); }
  void deleteToken(bool backspace) override {
    calls.push_back(backspace ? "deleteToken true" : "deleteToken false");
  }
  void setInsertMode(bool value) override {
    calls.push_back(std::string("setInsertMode ") + (value ? "true" : "false"));
    // The log entry is already written here, so asking for the current mode again still shows in
    // calls while the view model is not touched. The two trig setters work the same way.
    if (viewModel_.insertMode() != value) viewModel_.setInsertMode(value);
  }
  void setInverseTrigMode(bool value) override {
    calls.push_back(std::string("setInverseTrigMode ") + (value ? "true" : "false"));
    if (viewModel_.inverseTrigMode() != value) viewModel_.setInverseTrigMode(value);
  }
  void setHyperbolicTrigMode(bool value) override {
    calls.push_back(std::string("setHyperbolicTrigMode ") + (value ? "true" : "false"));
    if (viewModel_.hyperbolicTrigMode() != value) viewModel_.setHyperbolicTrigMode(value);
  }
  void inputTokenSin() override { calls.push_back("inputTokenSin"); }
  void inputTokenCos() override { calls.push_back("inputTokenCos"); }
  void inputTokenTan() override { calls.push_back("inputTokenTan"); }
  void moveCaretHome() override { calls.push_back("moveCaretHome"); }
  void moveCaretEnd() override { calls.push_back("moveCaretEnd"); }
  void moveCaretLeft() override { calls.push_back("moveCaretLeft"); }
  void moveCaretRight() override { calls.push_back("moveCaretRight"); }
  void setResultDisplayFormat(const ResultDisplayFormat& format) override {
    calls.push_back("setResultDisplayFormat " + std::string(format.name()));
    viewModel_.setResultDisplayFormat(&format);
  }
  void setAngleUnitMode(const AngleUnit& unit) override {
    calls.push_back("setAngleUnitMode " + std::string(unit.name()));
    angleUnit = &unit;
  }
  // Nothing is evaluated: this and the memory and history calls below leave only their log entry,
  // so no result will appear in the view model.
  void equals() override { calls.push_back("equals"); }
  void memClear() override { calls.push_back("memClear"); }
  void memStore() override { calls.push_back("memStore"); }
  void memPlus() override { calls.push_back("memPlus"); }
  void memMinus() override { calls.push_back("memMinus"); }
  void memRestore() override { calls.push_back("memRestore"); }
  void gotoHistoryPrev() override { calls.push_back("gotoHistoryPrev"); }
  void gotoHistoryNext() override { calls.push_back("gotoHistoryNext"); }
  void gotoHistoryFirst() override { calls.push_back("gotoHistoryFirst"); }
  void gotoHistoryLast() override { calls.push_back("gotoHistoryLast"); }

 private:
  // Not owned; the view model must outlive this controller.
  ViewModel& viewModel_;
};

}  // namespace abacor
