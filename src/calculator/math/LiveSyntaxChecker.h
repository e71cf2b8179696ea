#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calculator/math/tokens/FormulaTokenList.h"
#include "math/expression/MathExpression.h"

namespace abacor {

class MathParser;
class IFormulaTokenMathTokenProvider;

// Keeps the display flags of a formula's tokens up to date while the user edits:
//  - updateFlags: which "−" operators are signs (UNARY_MINUS) and which juxtaposed functions
//    stand right before a "(" (FUN_JUXTA_PAREN); all other flags are cleared.
//      2 × − 3 → the "−" is a sign      2 − 3 → a subtraction      1 e − 5 → a sign
//      x ² − 1 → a subtraction (after a postfix operator)
//  - matchBrackets: the bracket before the caret, else the one after it, and its partner get
//    MATCHING_BRACKET, or the lone bracket MISMATCHED_BRACKET; at most one pair or one lone
//    bracket is marked. Caret −1 (not editable) only clears them.
//      ( ( 1 ) with the caret at 4 → the ")" at 3 and the "(" at 1 match
//  - checkSyntax: parses without evaluating into one reused record.
//
// A "−" after an operator the registry does not know (the percentage symbol "ṗ") is taken as
// a subtraction, as after a postfix operator: the unknown symbol is treated like the one
// operator the keypad offers without a record, which stands after its operand.
class LiveSyntaxChecker {
 public:
  explicit LiveSyntaxChecker(MathParser* parser = nullptr,
                             IFormulaTokenMathTokenProvider* provider = nullptr);

  MathParser* mathParser() const { return mathParser_; }
  void setMathParser(MathParser* parser) { mathParser_ = parser; }
  IFormulaTokenMathTokenProvider* mathTokenProvider() const { return mathTokenProvider_; }
  void setMathTokenProvider(IFormulaTokenMathTokenProvider* provider) { mathTokenProvider_ = provider; }

  void updateFlags(FormulaTokenList& tokens) const { updateFlags(tokens, 0, tokens.size()); }
  // The same for the tokens in [from, to) only (clipped to the list): after an edit, the new
  // tokens and their two neighbours are all whose flags can change.
  void updateFlags(FormulaTokenList& tokens, std::size_t from, std::size_t to) const;
  void matchBrackets(FormulaTokenList& tokens, std::int32_t caretIndex) const;
  // The tokens [from, to) of a list whose flags a matching may have changed.
  struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
  };
  // The same for a list whose bracket flags only this checker's matching set (the shown
  // formula while the user edits): as long as the tokens it marked last stand where they
  // were, only they are cleared, so a caret move costs no pass over the whole formula.
  // Returns the span of the tokens it cleared or marked (the whole list when it cleared all),
  // so that a view redraws only those:
  //   "( 1 ) + 2", marked 0 and 2, caret moves to 5 → clears 0 and 2, marks none → [0, 3)
  Span rematchBrackets(FormulaTokenList& tokens, std::int32_t caretIndex) const;
  // Parses (an empty formula gives the value 0), logs the record, releases its postfix form
  // and returns the reused record.
  const MathExpression& checkSyntax(FormulaTokenList& tokens);

 private:
  MathParser* mathParser_;
  IFormulaTokenMathTokenProvider* mathTokenProvider_;
  MathExpression record_;
  // The tokens the last matching marked (see rematchBrackets).
  struct Marked {
    std::size_t index;
    const FormulaToken* token;
  };
  mutable std::vector<Marked> marked_;

  static Span spanOf(const std::vector<Marked>& marked);
  bool isSignPosition(const MathToken* previous) const;
  bool tryBracket(FormulaTokenList& tokens, std::size_t position) const;
  void mark(FormulaTokenList& tokens, std::size_t position, std::uint32_t flag) const;
  // Returns the span it cleared.
  Span clearBracketFlags(FormulaTokenList& tokens, bool onlyMarked) const;
  void markBracketsAt(FormulaTokenList& tokens, std::int32_t caretIndex) const;
};

}  // namespace abacor
