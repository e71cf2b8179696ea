#pragma once

#include <span>
#include <string_view>

namespace abacor {

// How a theme draws a token cell of each syntax style name (FormulaTokenCellText): the colour
// scheme's key of its text colour and the face of the font. A cell without a style name, or
// with a name not listed, is drawn in DEFAULT_COLOR_KEY, regular:
//   of("abacor-formula-token-list-item-renderer-constant") → {"formula-token-renderer-constant", ITALIC}
//   of("abacor-formula-token-list-item-renderer-mismatched-bracket")
//                                              → {"formula-token-renderer-bracket-mismatched", BOLD}
struct FormulaTokenLook {
  enum class Face { REGULAR, ITALIC, BOLD };

  static constexpr const char* DEFAULT_COLOR_KEY = "text-dim";

  const char* styleName;
  const char* colorKey;
  Face face;

  // Every syntax style name with its look, in the order of FormulaTokenCellText's names.
  static std::span<const FormulaTokenLook> all();
  // The look of a style name; the default look for an empty or unknown name.
  static FormulaTokenLook of(std::string_view styleName);
  // "regular", "italic" or "bold".
  static const char* faceName(Face face);
};

}  // namespace abacor
