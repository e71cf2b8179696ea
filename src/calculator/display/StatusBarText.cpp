/*
 * Writes the status bar's labels from plain values. The overloads that take a Model or ViewModel
 * just read the properties and pass them on, so each label's layout is decided in one function.
 * Angle units and formats are recognised by address, compared with the shared constants; an equal
 * copy of a constant would not match and would give an empty field.
 */
#include "calculator/display/StatusBarText.h"

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "math/AngleUnit.h"
#include "utils/StrUtil.h"

namespace abacor {

namespace {

constexpr const char* FIELD_SEPARATOR = "  ";

}  // namespace

std::string StatusBarText::angleUnitField(const AngleUnit* angleUnit) {
  if (angleUnit == &AngleUnit::DEGREE) return "Deg";
  if (angleUnit == &AngleUnit::RADIAN) return "Rad";
  if (angleUnit == &AngleUnit::GRAD) return "Gra";
  return "";
}

std::string StatusBarText::formatField(const ResultDisplayFormat* format) {
  if (format == nullptr) return "";
  const char* prefix = nullptr;
  if (format == &ResultDisplayFormat::NORMAL_1 || format == &ResultDisplayFormat::NORMAL_2) {
    prefix = "Nor:";
  } else if (format == &ResultDisplayFormat::FIXED) {
    prefix = "Fix:";
  } else if (format == &ResultDisplayFormat::SCIENTIFIC) {
    prefix = "Sci:";
  } else if (format == &ResultDisplayFormat::ENGINEERING) {
    prefix = "Eng:";
  } else {
    return "";
  }
  // NORMAL_2 has no digit setting; its field reads as the widest normal layout.
  std::string digits = format == &ResultDisplayFormat::NORMAL_2 ? "11" : std::to_string(format->digits());
  // The padding keeps a one-digit count as wide as a two-digit one: 7 gives "Sci:7 " and 11 gives
  // "Nor:11".
  return prefix + StrUtil::rpad(digits, " ", 2);
}

std::string StatusBarText::leftLabel(double memory, bool inverseTrigMode, bool hyperbolicTrigMode,
                                     const AngleUnit* angleUnit, const ResultDisplayFormat* format) {
  // A NaN compares unequal to zero, so it is tested for explicitly: it counts as empty memory.
  bool memoryUsed = memory == memory && memory != 0.0;
  std::string text = memoryUsed ? "M" : " ";
  text += FIELD_SEPARATOR;
  // The blanks are as wide as the word they replace, which keeps the fields to the right in place
  // when a mode changes.
  text += inverseTrigMode ? "Inv" : "   ";
  text += FIELD_SEPARATOR;
  text += hyperbolicTrigMode ? "Hyp" : "   ";
  text += FIELD_SEPARATOR;
  // Both separators are written even when the unit field is empty; the format then follows four
  // blanks.
  text += angleUnitField(angleUnit);
  text += FIELD_SEPARATOR;
  text += formatField(format);
  return text;
}

std::string StatusBarText::leftLabel(double memory, const AngleUnit* angleUnit, const ViewModel& viewModel) {
  return leftLabel(memory, viewModel.inverseTrigMode(), viewModel.hyperbolicTrigMode(), angleUnit,
                   viewModel.resultDisplayFormat());
}

std::string StatusBarText::leftLabel(const Model& model, const ViewModel& viewModel) {
  // The address of the returned reference is what angleUnitField compares, so it has to refer to
  // one of the shared AngleUnit constants.
  return leftLabel(model.memoryVariable(), &model.angleUnitMode(), viewModel);
}

std::string StatusBarText::rightLabel(std::int32_t historyIndex, std::int32_t maxHistoryIndex) {
  // Indexes count from 0 and the label from 1, so 2 and 3 read "3/4". Widening to 64 bits comes
  // before the addition because adding 1 to the largest 32-bit index would overflow; an index of
  // -1 reads "0".
  return std::to_string(static_cast<std::int64_t>(historyIndex) + 1) + "/" +
         std::to_string(static_cast<std::int64_t>(maxHistoryIndex) + 1);
}

std::string StatusBarText::rightLabel(const ViewModel& viewModel) {
  return rightLabel(viewModel.historyIndex(), viewModel.maxHistoryIndex());
}

}  // namespace abacor
