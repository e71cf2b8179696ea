#pragma once

#include <cstdint>
#include <string>

namespace abacor {

class AngleUnit;
class Model;
class ResultDisplayFormat;
class ViewModel;

// The two labels of the status bar.
//
// Left: five fixed-width fields joined by two blanks, so that no indicator shifts when
// another changes:
//   memory     "M" when M is not zero (not-a-number counts as zero), else " "
//   inverse    "Inv" or "   "          hyperbolic  "Hyp" or "   "
//   angle unit "Deg", "Rad", "Gra"     (empty for none)
//   format     "Nor:", "Fix:", "Sci:", "Eng:" + digit count padded with blanks to two
//              characters; NORMAL_2 always reads "Nor:11"; empty for no format
//   leftLabel(5, true, false, DEGREE, SCIENTIFIC with 7) → "M  Inv       Deg  Sci:7 "
// Right: the history position, historyIndex + 1 "/" maxHistoryIndex + 1 ("3/4").
class StatusBarText {
 public:
  static std::string leftLabel(double memory, bool inverseTrigMode, bool hyperbolicTrigMode,
                               const AngleUnit* angleUnit, const ResultDisplayFormat* format);
  // The view model's modes and format with the model's memory and angle unit.
  static std::string leftLabel(double memory, const AngleUnit* angleUnit, const ViewModel& viewModel);
  // The model's memory and angle unit (its parser must be set) with the view model.
  static std::string leftLabel(const Model& model, const ViewModel& viewModel);

  static std::string rightLabel(std::int32_t historyIndex, std::int32_t maxHistoryIndex);
  static std::string rightLabel(const ViewModel& viewModel);

  static std::string angleUnitField(const AngleUnit* angleUnit);
  static std::string formatField(const ResultDisplayFormat* format);
};

}  // namespace abacor
