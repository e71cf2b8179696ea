#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/math/FormulaTextError.h"

namespace abacor {

class FunInfo;
class MathFunBase;
class MathToken;
class MathTokenCache;

// Reads a formula written as UTF-8 text into the shared tokens that typing it on the keypad
// would give, ready to be inserted at the caret in one edit. It reads what the formula
// editor shows (FormulaTokenCellText::formulaText) and the usual ASCII forms:
//
//   numbers      digits and "." one number character each; "e" after a number is the
//                exponent when a digit, or a sign ("+", "-", "−") and a digit, follows:
//                "2.5e-3" → 2 . 5 e − 3, but "2e" → 2 e(the constant), "2e3" → 2 e 3;
//                so is an "e" before a digit (or a sign and a digit) where no number is in
//                progress, as the exponent key types it: "e5" → e 5, "2+e-3" → 2 + e − 3,
//                while "e", "e+x", "e(2)" and "e + 1" keep the constant
//   operators    "+"  "-" "−" → "−" (the syntax checker decides which minus is a sign)
//                "*" "×" "·" → "×"   "/" "÷" → "÷"   "^" "²" "³" "⁻¹" "!" "\" "ⁿ√" "ṗ"
//                "mod" → "%" (modulo); "%" → "ṗ" (percentage) after an operand unless an
//                operand follows it, so "50%" is 50 ṗ but "7%3" (as the editor shows 7 mod
//                3) is 7 % 3; so after an operand "mod" needs an operand to follow:
//                "7 mod (-3)", not "7 mod -3"
//   assignment   ":=" "=" → "="; "→M" "→M+" "→M−" ("→M-") → the memory assignments
//   functions    every name and alias of the function table; the display's symbols "√",
//                "³√", "10ⁿ", "eⁿ" and "sin⁻¹" … "tanh⁻¹". A function with a key becomes the
//                key's token ("asin" → arcsin, "lg" → log10, "random" → rand); one the
//                keypad writes with a parenthesis ("min", "max", "randR", "roundD",
//                "roundN"), and one without a key that takes more than one argument,
//                becomes that function with parenthesis followed by its "(", which must be
//                there; the others become a function without parenthesis and a "(" after
//                them is a token of its own: "sin(30)" → sin ( 3 0 ), "max(3,7)" → max( 3 , 7 )
//   aliases      "exp" → eⁿ, "cbrt" → ³√, "nCr" "nPr" → ncr npr, "ans" → Ans (ALIASES); a
//                function name or alias in another case ("SIN", "Sqrt", "ABS") where the
//                text reads no other way ("MAX" stays M·A·X, variables keep their case)
//   names        constants "pi" "π" "e" "i"; variables "M" "Ans" "A"–"F" "X" "Y" "rand3";
//                names run together as the editor shows them are split where every part
//                but the last is a variable or a constant: "AB" → A B, "eln 2" → e ln 2;
//                "sin30" → sin 3 0, but "sine" is no name
//   brackets     "(" ")" and ","
//   blanks       spaces, tabs and line breaks separate names and numbers and are dropped,
//                except where the two sides would read differently written together: "2 3"
//                → 2 ␣ 3 (two numbers), "x³ √2" keeps the blank that "³√" would swallow
//
// Where two formulas show the same text, it reads as one of them: "10ⁿ√" as 1 0 ⁿ√, "eⁿ√"
// as e ⁿ√, "³√" as the cube root, "→M+" as the memory addition, "-" always as "−".
//
// Text that cannot be read is refused whole with a FormulaTextError that names the first
// unreadable part and its column, counted in characters from 1:
//   "sine(30)" → Unknown name "sine" at column 1.
//   "log(100)" → Unknown name "log" at column 1: use lg (base 10), ln (base e) or logN(base, x).
//   "2$"       → Unexpected character "$" at column 2.
//   "max 3"    → Missing "(" after "max" at column 1.
class FormulaTextReader {
 public:
  // Functions by the table's names and arities; tokens from the cache.
  explicit FormulaTextReader(const MathFunBase& functions);
  FormulaTextReader(const MathFunBase& functions, MathTokenCache& cache);

  // The tokens of the text, in order; empty for a text of blanks. Fails with a
  // FormulaTextError.
  std::vector<const MathToken*> read(std::string_view text) const;

  // What a name reads as: a variable or constant, the modulo operator, or a function (with
  // parenthesis when it needs its "(").
  struct Name {
    const MathToken* token = nullptr;
    bool operand = false;
    bool needsParen = false;
  };
  // The name's reading, or a null token for an unknown name. With caseless, function names
  // and their aliases also match in any case ("SIN", "Sqrt"); variables and constants never
  // do (A–F, X, Y and M are not a–f, x, y, m).
  Name lookupName(std::string_view name, bool caseless = false) const;

  // The names the reader takes beside the function table's, and what each stands for.
  struct Alias {
    std::string_view name;
    std::string_view target;
  };
  static constexpr std::array<Alias, 5> ALIASES{{
      {"exp", "expE"},
      {"cbrt", "curt"},
      {"nCr", "ncr"},
      {"nPr", "npr"},
      {"ans", "Ans"},
  }};
  // A name people try that the calculator does not have, with what to write instead.
  static constexpr std::string_view LOG = "log";
  static constexpr std::string_view LOG_HINT = "use lg (base 10), ln (base e) or logN(base, x).";

  MathTokenCache& cache() const { return cache_; }

 private:
  const MathFunBase& functions_;
  MathTokenCache& cache_;
  std::map<std::string, Name, std::less<>> operands_;
  // The keypad's function tokens by their record, so that an alias reads as the key's token.
  std::map<const FunInfo*, Name> keyFunctions_;
  // Function names and aliases by their lower-case spelling, where that spelling names one
  // function only.
  std::map<std::string, std::string, std::less<>> caselessFunctions_;

  void addCaselessNames();

  void addKeyFunction(int kind, std::string_view name);
};

}  // namespace abacor
