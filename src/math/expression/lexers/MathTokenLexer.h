#pragma once

#include <string>

#include "math/expression/lexers/LexerBase.h"

namespace abacor {

class OperatorToken;

// The lexer of token sources: turns the tokens of a formula into the parser's stream, one
// fresh token (made by the factory, indexed by its source position) per call.
//   - blanks are skipped; number characters are assembled and read exactly:
//     2 e − 3 → 0.002 (the exponent's sign may be any minus); e5 → 1e5 only with leading
//     exponents allowed; a lone "." → 0 only with solo radix points allowed; 1.2.3 fails;
//   - a "+", "-" or "−" where an operand is expected becomes the function "id" or "neg";
//   - implicit multiplication: 2 π → 2 · π (the "·" binds tightly), 2 ( 3 ) → 2 ◦ ( 3 ) and
//     2 sin 30 → 2 ◦ sin 30 (the "◦" binds looser than a juxtaposed function); x 2 fails;
//   - a juxtaposed function followed by "(" becomes a function with parentheses.
// Errors leave the position on the token at fault (a number's first character): reading
// again gives none again until stepOverError. Symbols and functions that the registries do not
// know ("ṗ" has no operator record, "Ċ" no function) are errors of the run: "Unknown operator: ṗ.".
class MathTokenLexer : public LexerBase {
 public:
  using LexerBase::LexerBase;

  MathTokenPtr readToken() override;

 protected:
  void startRun() override;

 private:
  // Each reads the token at the position; null after an error. A reader may set implicit_.
  MathTokenPtr readCurrent(const MathToken& token);
  MathTokenPtr readNumber();
  MathTokenPtr readOperator(const MathToken& token);
  MathTokenPtr readJuxtaposed(const MathToken& token);
  MathTokenPtr readErrorToken(const MathToken& token);
  // A factory copy of the token at the position, indexed by it; the position moves on.
  MathTokenPtr copyCurrent(const MathToken& token);
  // Queues an implicit multiplication before the token at the position when an operand has
  // just been completed.
  void implicitBefore(std::string_view symbol);
  // Whether the registries know the symbol or name; sets the error otherwise.
  bool checkKnown(const OperatorToken& token);
  // Whether the text is digits, an optional radix point with digits and an optional exponent.
  static bool isNumberText(std::string_view text);

  bool expectingOperator_ = false;
  MathTokenPtr heldBack_;
  MathTokenPtr implicit_;
  int previousKind_ = -1;
  std::string numberText_;
};

}  // namespace abacor
