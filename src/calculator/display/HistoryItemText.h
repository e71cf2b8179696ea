#pragma once

#include <string>
#include <vector>

namespace abacor {

class Formula;
class NumberFormatter;

// What a row of the history panel shows for one history item: the formula as the editor's
// cells show it (each cell's text and syntax style name, so the row is drawn in the token
// colours) and the result as the result display would show it in the current format, or the
// error message. An exponent is raised, as the display raises it:
//
//   1÷3 in Sci with 7 digits → cells "1" number, "÷" operator, "3" number;
//                              result "3.333333×10⁻⁰¹", copied "3.333333e-01"
//   1÷0                      → result "Division by zero.", isError, copied ""
//   no result, no formatter  → result "", copied ""
struct HistoryItemText {
  struct Cell {
    std::string text;
    const char* styleName = nullptr;  // a FormulaTokenCellText style name, or none
  };

  std::vector<Cell> cells;
  std::string result;
  // The result as "Copy result" puts it on the clipboard, so that it pastes back (as
  // ClipboardText::resultText); empty for an error or a value the display cannot show.
  std::string copiedResult;
  bool isError = false;

  static HistoryItemText of(const Formula& item, NumberFormatter* formatter);
  // The cells' texts joined: the formula as the editor shows it ("sin 30").
  std::string formulaText() const;
  // "-01" → "⁻⁰¹": the digits and signs of an exponent in superscript.
  static std::string superscript(const std::string& exponent);
};

}  // namespace abacor
