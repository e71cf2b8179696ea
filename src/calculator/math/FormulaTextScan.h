#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/math/FormulaTextReader.h"

namespace abacor {

// One reading of FormulaTextReader: walks the text's characters (decoded from UTF-8) once,
// from left to right, and appends the tokens. The reader's header describes the forms; the
// rules that look around a character are here:
//  - "e" right after a number character, or where no number is in progress (as the exponent
//    key types it at a number's start: "e5", "2+e-3"), is the exponent only before a digit,
//    or a sign and a digit; else it is the constant ("e", "2e", "e(1)", "ex"); "10ⁿ" and "eⁿ" are the
//    function symbols except before "√", where the "ⁿ√" operator takes the "ⁿ";
//  - a run of ASCII letters is one name (with the digits after it when the name has them,
//    "log2", "rand3"), or names split where every part but the last is a variable or a
//    constant;
//  - a blank survives as a token only where the editor, which writes tokens side by side,
//    would otherwise show text that reads differently (glues).
class FormulaTextScan {
 public:
  FormulaTextScan(const FormulaTextReader& reader, std::string_view text);

  std::vector<const MathToken*> run();

 private:
  struct Part {
    FormulaTextReader::Name name;
    std::string text;
    std::size_t end = 0;
  };

  const FormulaTextReader& reader_;
  std::u32string chars_;
  std::size_t k_ = 0;
  // Where the letters of the name being split begin.
  std::size_t nameBegin_ = 0;
  // Whether names are looked up in any case (the second try of a run of letters).
  bool caseless_ = false;
  std::vector<const MathToken*> out_;

  char32_t at(std::size_t i) const { return i < chars_.size() ? chars_[i] : U'\0'; }
  bool startsWith(std::size_t i, std::u32string_view s) const;
  bool exp10At(std::size_t i) const;
  bool expEAt(std::size_t i) const;
  bool digitAt(std::size_t i) const;
  bool exponentAt(std::size_t i) const;
  bool operandStartsAt(std::size_t i) const;
  bool lastEndsOperand() const;
  bool gluesBefore(std::size_t i) const;
  std::size_t skipBlanks(std::size_t i) const;
  std::size_t lettersEndFrom(std::size_t begin) const;

  void emit(const MathToken* token);
  void emitOperator(std::string_view op);
  void readBlanks();
  void readNumber();
  void readName();
  void readPercent();
  void readSymbol();
  std::optional<Part> lastPart(std::size_t begin, std::size_t lettersEnd) const;
  bool splitNames(std::size_t begin, std::size_t lettersEnd, std::vector<Part>& parts,
                  std::vector<char>& failed) const;
  void emitFunction(const Part& part, std::size_t column);
  [[noreturn]] void failUnknownName(std::size_t begin, std::size_t lettersEnd) const;

  [[noreturn]] void fail(const std::string& what, std::size_t index) const;
};

}  // namespace abacor
