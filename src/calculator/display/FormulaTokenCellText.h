#pragma once

#include <string>
#include <string_view>

namespace abacor {

class FormulaToken;
class FormulaTokenList;
class OpAssignToken;

// What a token cell of the formula editor shows for one formula token: the text the user
// sees and at most one syntax style name, which the theme turns into a colour and a font
// variant. The first matching kind decides:
//   no token              → "" and no style
//   VALUE                 → the value's text form                  number
//   NUMBER_CHAR           → the character unchanged                number
//   VARIABLE              → the name ("M", "Ans")                  variable
//   CONSTANT              → "pi" as "π", others by name            constant
//   OPERATOR              → the symbol; "−" with UNARY_MINUS as "-" operator
//   OP_ASSIGN             → "→M", "→M+", "→M−", "x=" (or "=")      operator-assign
//   FUN_JUXTA             → see functionText                       function
//   FUN_PAREN             → the name ("max"); "(" is a cell of its own   function
//   BLANK, ERROR          → the token's text                       blank, error
//   any other kind        → its short name ("(", ")", ",", "unset"): matching-bracket when
//                           MATCHING_BRACKET is set (also with MISMATCHED_BRACKET), else
//                           mismatched-bracket when MISMATCHED_BRACKET is set, else special.
// Bracket flags are read for that last row only.
struct FormulaTokenCellText {
  static constexpr const char* SYNTAX_STYLE_NAME_NUMBER = "abacor-formula-token-list-item-renderer-number";
  static constexpr const char* SYNTAX_STYLE_NAME_VARIABLE =
      "abacor-formula-token-list-item-renderer-variable";
  static constexpr const char* SYNTAX_STYLE_NAME_CONSTANT =
      "abacor-formula-token-list-item-renderer-constant";
  static constexpr const char* SYNTAX_STYLE_NAME_OPERATOR =
      "abacor-formula-token-list-item-renderer-operator";
  static constexpr const char* SYNTAX_STYLE_NAME_OP_ASSIGN =
      "abacor-formula-token-list-item-renderer-operator-assign";
  static constexpr const char* SYNTAX_STYLE_NAME_FUNCTION =
      "abacor-formula-token-list-item-renderer-function";
  static constexpr const char* SYNTAX_STYLE_NAME_MATCHING_BRACKET =
      "abacor-formula-token-list-item-renderer-matching-bracket";
  static constexpr const char* SYNTAX_STYLE_NAME_MISMATCHED_BRACKET =
      "abacor-formula-token-list-item-renderer-mismatched-bracket";
  static constexpr const char* SYNTAX_STYLE_NAME_SPECIAL = "abacor-formula-token-list-item-renderer-special";
  static constexpr const char* SYNTAX_STYLE_NAME_BLANK = "abacor-formula-token-list-item-renderer-blank";
  static constexpr const char* SYNTAX_STYLE_NAME_ERROR = "abacor-formula-token-list-item-renderer-error";

  std::string text;
  // One of the constants above, or nullptr for none (drawn in the dim text colour).
  const char* styleName = nullptr;

  // Fails with an Error "Unsupported assignment operator: " + operator + "." for an
  // assignment other than "→", "→+", "→-" and "=".
  static FormulaTokenCellText of(const FormulaToken* token);

  // The texts of the formula's cells joined, as the editor shows the formula (without the
  // blank cell after the last token that holds the caret): "sin 30", "Ans+2", "-5→M".
  static std::string formulaText(const FormulaTokenList& tokens);
  static void appendFormulaText(std::string& out, const FormulaTokenList& tokens);

  // "→" + name; "→" + name + "+"; "→" + name + "−" for "→-"; name + "=" for "=".
  static std::string assignmentText(const OpAssignToken& token);
  // A function without parentheses: "sqrt", "curt", "exp10", "expE" show as their symbol
  // alone ("√", "³√", "10ⁿ", "eⁿ"); the inverse functions as "sin⁻¹" … "tanh⁻¹"; others
  // by name. Except for the symbols, a blank follows unless the function is directly
  // followed by a parenthesis:  functionText("arcsinh", false) → "sinh⁻¹ "
  static std::string functionText(std::string_view name, bool followedByParen);
  // "pi" → "π"; other constants by name.
  static std::string constantText(std::string_view name);
};

}  // namespace abacor
