/*
 * Pairs each syntax style name with a colour key and a font face in one constant table. The full
 * listing and the lookup by name both read it, so a row added there reaches both.
 */
#include "calculator/display/FormulaTokenLook.h"

#include "calculator/display/FormulaTokenCellText.h"

namespace abacor {

namespace {

using Cell = FormulaTokenCellText;
using Face = FormulaTokenLook::Face;

// The order of the rows is visible to callers through all().
constexpr FormulaTokenLook LOOKS[] = {
    {Cell::SYNTAX_STYLE_NAME_NUMBER, "formula-token-renderer-number", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_VARIABLE, "formula-token-renderer-variable", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_CONSTANT, "formula-token-renderer-constant", Face::ITALIC},
    {Cell::SYNTAX_STYLE_NAME_OPERATOR, "formula-token-renderer-operator", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_OP_ASSIGN, "formula-token-renderer-operator-assign", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_FUNCTION, "formula-token-renderer-function", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_MATCHING_BRACKET, "formula-token-renderer-bracket-matching", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET, "formula-token-renderer-bracket-mismatched", Face::BOLD},
    {Cell::SYNTAX_STYLE_NAME_SPECIAL, "formula-token-renderer-special", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_BLANK, "formula-token-renderer-blank", Face::REGULAR},
    {Cell::SYNTAX_STYLE_NAME_ERROR, "formula-token-renderer-error", Face::REGULAR},
};

}  // namespace

std::span<const FormulaTokenLook> FormulaTokenLook::all() {
  return LOOKS;
}

// Compares characters, not addresses, so a name built at run time matches too. A string_view must
// not be made from a null pointer, so a caller holding a cell without a style passes "" instead.
FormulaTokenLook FormulaTokenLook::of(std::string_view styleName) {
  for (const FormulaTokenLook& look : LOOKS) {
    if (styleName == look.styleName) return look;
  }
  // The result carries an empty style name, not the unknown one that was asked for.
  return {"", DEFAULT_COLOR_KEY, Face::REGULAR};
}

const char* FormulaTokenLook::faceName(Face face) {
  switch (face) {
    case Face::ITALIC:
      return "italic";
    case Face::BOLD:
      return "bold";
    case Face::REGULAR:
      break;
  }
  return "regular";
}

}  // namespace abacor
