#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/display/ResultDisplayText.h"

namespace abacor {

class FormulaTextReader;
class KeypadController;
class Model;
class ViewModel;

// The texts that copy and paste exchange with the clipboard, so that what is copied pastes
// back as the same formula or value:
//   result  the digits as the result display shows them, and "e" with the exponent when it
//           shows one:  digits "3.333333", exponent "-01" → "3.333333e-01"; nothing ("") when
//           it shows no digits (an error, a complex value)
//   formula the shown formula as the editor shows it ("sin 30", "√(2)^2", "5→M")
//   paste   a text read by the formula text reader and pasted at the caret as one edit; an
//           unreadable text changes nothing and gives the reader's error message with the
//           column it names, and so does, without a column, a text of more than
//           MAX_PASTE_TOKENS tokens (a formula of that length is no longer one anybody
//           edits, and laying it out would stall the window):
//           "2+sine(30)" → {"Unknown name \"sine\" at column 3.", 3}
//           "1+1+…+1"    → {"The text is too long to paste: 12000 tokens, at most 10000.", none}
struct ClipboardText {
  static constexpr std::size_t MAX_PASTE_TOKENS = 10000;

  // Why a text was not pasted. The column is the reader's (in characters from 1), handed out
  // so that a text field can put its cursor at the unreadable part without reading it back
  // out of the message.
  struct PasteError {
    std::string message;
    std::optional<std::size_t> column;
    bool operator==(const PasteError&) const = default;
  };

  static std::string resultText(const ResultDisplayText& shown);
  static std::string resultText(const ViewModel& viewModel) {
    return resultText(ResultDisplayText::of(viewModel));
  }
  static std::string formulaText(const Model& model);

  // The reader's error ("Unknown name \"sine\" at column 1.", column 1), or none when the
  // text was pasted.
  static std::optional<PasteError> paste(KeypadController& controller, const FormulaTextReader& reader,
                                         std::string_view text);
};

}  // namespace abacor
