#include "calculator/math/FormulaTextScan.h"

#include <array>
#include <cstdio>

#include "calculator/math/tokens/MathTokenCache.h"
#include "math/expression/MathOperator.h"

namespace abacor {

namespace {

using Op = MathOperator;

// A symbol of one or more characters and the operator, function or constant it reads as.
struct Symbol {
  std::u32string_view text;
  int kind;
  std::string_view value;
  // The target of an assignment.
  std::string_view target = {};
};

// Longest first where one symbol begins another ("³√" before "³", "→M+" before "→M").
constexpr std::array<Symbol, 28> SYMBOLS{{
    {U"\u2192M+", MathToken::OP_ASSIGN, Op::RASSIGN_ADD, "M"},
    {U"\u2192M\u2212", MathToken::OP_ASSIGN, Op::RASSIGN_SUBTRACT, "M"},
    {U"\u2192M-", MathToken::OP_ASSIGN, Op::RASSIGN_SUBTRACT, "M"},
    {U"\u2192M", MathToken::OP_ASSIGN, Op::RASSIGN, "M"},
    {U"\u00B3\u221A", MathToken::FUN_JUXTA, "curt"},
    {U"\u207F\u221A", MathToken::OPERATOR, Op::NTH_ROOT},
    {U"\u207B\u00B9", MathToken::OPERATOR, Op::RECIPROCAL},
    {U":=", MathToken::OP_ASSIGN, Op::ASSIGN},
    {U"\u221A", MathToken::FUN_JUXTA, "sqrt"},
    {U"\u00B2", MathToken::OPERATOR, Op::SQUARE},
    {U"\u00B3", MathToken::OPERATOR, Op::CUBE},
    {U"!", MathToken::OPERATOR, Op::FACTORIAL},
    {U"\\", MathToken::OPERATOR, Op::INT_DIVIDE},
    {U"\u1E57", MathToken::OPERATOR, Op::PERCENTAGE},
    {U"+", MathToken::OPERATOR, Op::ADD},
    {U"-", MathToken::OPERATOR, Op::SUBTRACT_ALT},
    {U"\u2212", MathToken::OPERATOR, Op::SUBTRACT_ALT},
    {U"*", MathToken::OPERATOR, Op::MULTIPLY_ALT},
    {U"\u00D7", MathToken::OPERATOR, Op::MULTIPLY_ALT},
    {U"\u00B7", MathToken::OPERATOR, Op::MULTIPLY_ALT},
    {U"/", MathToken::OPERATOR, Op::DIVIDE_ALT},
    {U"\u00F7", MathToken::OPERATOR, Op::DIVIDE_ALT},
    {U"^", MathToken::OPERATOR, Op::EXPONENTIATE},
    {U"=", MathToken::OP_ASSIGN, Op::ASSIGN},
    {U"(", MathToken::LEFT_PAREN, ""},
    {U")", MathToken::RIGHT_PAREN, ""},
    {U",", MathToken::LIST_SEP, ""},
    {U"\u03C0", MathToken::CONSTANT, "pi"},
}};

constexpr std::size_t MAX_NAME_DIGITS = 2;
constexpr std::u32string_view INVERSE = U"\u207B\u00B9";
constexpr std::array<std::string_view, 6> INVERTIBLE{"sin", "cos", "tan", "sinh", "cosh", "tanh"};

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u00A0';
}
bool isSign(char32_t c) {
  return c == U'+' || c == U'-' || c == U'\u2212';
}

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string letters(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) out += static_cast<char>(c);
  return out;
}

// The length of the UTF-8 sequence that starts with this byte and the bits it carries, or
// 0 for a byte that starts none.
int sequenceLength(unsigned char b, char32_t& bits) {
  if (b < 0x80) return bits = b, 1;
  if (b >= 0xC2 && b < 0xE0) return bits = b & 0x1F, 2;
  if (b >= 0xE0 && b < 0xF0) return bits = b & 0x0F, 3;
  if (b >= 0xF0 && b < 0xF5) return bits = b & 0x07, 4;
  return 0;
}

// Decodes UTF-8; the index of the first character that is not well-formed, if any, is
// reported through bad (the characters before it are decoded).
std::u32string decode(std::string_view text, std::optional<std::size_t>& bad) {
  static constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int n = sequenceLength(static_cast<unsigned char>(text[i]), c);
    bool ok = n > 0 && i + static_cast<std::size_t>(n) <= text.size();
    for (int j = 1; ok && j < n; ++j) {
      const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
      ok = (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    if (ok && (c < SMALLEST[static_cast<std::size_t>(n)] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)))
      ok = false;
    if (!ok) {
      bad = out.size();
      return out;
    }
    out += c;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

bool isOperatorToken(const MathToken* token, std::initializer_list<std::string_view> ops) {
  if (token == nullptr || token->type() != MathToken::OPERATOR) return false;
  const std::string& op = static_cast<const OperatorToken*>(token)->op();
  for (std::string_view o : ops) {
    if (op == o) return true;
  }
  return false;
}

// A digit or ".", not the exponent's "e".
bool isNumberChar(const MathToken* token) {
  return token != nullptr && token->type() == MathToken::NUMBER_CHAR &&
         static_cast<const NumberCharToken*>(token)->value() != "e";
}

bool isConstantE(const MathToken* token) {
  return token != nullptr && token->type() == MathToken::CONSTANT &&
         static_cast<const IdentifierToken*>(token)->name() == "e";
}

bool isFunction(const MathToken* token, std::initializer_list<std::string_view> names) {
  if (token == nullptr || token->type() != MathToken::FUN_JUXTA) return false;
  const std::string& name = static_cast<const OperatorToken*>(token)->op();
  for (std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

FormulaTextScan::FormulaTextScan(const FormulaTextReader& reader, std::string_view text) : reader_(reader) {
  std::optional<std::size_t> bad;
  chars_ = decode(text, bad);
  if (bad) fail("Invalid UTF-8", *bad);
}

void FormulaTextScan::fail(const std::string& what, std::size_t index) const {
  throw FormulaTextError(what, index + 1);
}

bool FormulaTextScan::startsWith(std::size_t i, std::u32string_view s) const {
  return i <= chars_.size() && std::u32string_view(chars_).substr(i).starts_with(s);
}

bool FormulaTextScan::exp10At(std::size_t i) const {
  return startsWith(i, U"10\u207F") && at(i + 3) != U'\u221A';
}

bool FormulaTextScan::expEAt(std::size_t i) const {
  return startsWith(i, U"e\u207F") && at(i + 2) != U'\u221A';
}

bool FormulaTextScan::digitAt(std::size_t i) const {
  return isDigit(at(i)) && !exp10At(i);
}

bool FormulaTextScan::exponentAt(std::size_t i) const {
  return at(i) == U'e' && (digitAt(i + 1) || (isSign(at(i + 1)) && digitAt(i + 2)));
}

std::size_t FormulaTextScan::skipBlanks(std::size_t i) const {
  while (i < chars_.size() && isBlank(chars_[i])) ++i;
  return i;
}

std::vector<const MathToken*> FormulaTextScan::run() {
  while (k_ < chars_.size()) {
    const char32_t c = chars_[k_];
    if (isBlank(c)) {
      readBlanks();
    } else if (exp10At(k_)) {
      emit(reader_.cache().getOperatorToken(MathToken::FUN_JUXTA, "exp10"));
      k_ += 3;
    } else if (expEAt(k_)) {
      emit(reader_.cache().getOperatorToken(MathToken::FUN_JUXTA, "expE"));
      k_ += 2;
    } else if (isDigit(c) || c == U'.' || exponentAt(k_)) {
      // An "e" before digits (or a sign and digits) where no number is in progress is the
      // exponent key at a number's start, as the editor shows it: "e5" is 1e5, "2+e-3" 2+1e-3.
      readNumber();
    } else if (isLetter(c)) {
      readName();
    } else if (c == U'%') {
      readPercent();
    } else {
      readSymbol();
    }
  }
  return std::move(out_);
}

void FormulaTextScan::emit(const MathToken* token) {
  // The editor would show "³√" (the cube root) or "10ⁿ√", "eⁿ√" (the nth root) here.
  if (isFunction(token, {"sqrt"}) && !out_.empty() &&
      (isOperatorToken(out_.back(), {Op::CUBE}) || isFunction(out_.back(), {"exp10", "expE"})))
    out_.push_back(reader_.cache().getMetaToken(MathToken::BLANK, " "));
  out_.push_back(token);
}

void FormulaTextScan::emitOperator(std::string_view op) {
  emit(reader_.cache().getOperatorToken(MathToken::OPERATOR, op));
}

void FormulaTextScan::readBlanks() {
  const std::size_t next = skipBlanks(k_);
  if (!out_.empty() && next < chars_.size() && gluesBefore(next))
    emit(reader_.cache().getMetaToken(MathToken::BLANK, " "));
  k_ = next;
}

// Whether the last token, written right before the text at i, would read differently:
// two numbers merge ("2 3", "2 e3"), a constant e after a number turns into an exponent
// ("2e 3", "2e -3", "2e- 3") and "→M +" into "→M+". (A "√" after "³", "10ⁿ" or "eⁿ" gets
// its blank from emit, whether the text had one or wrote the name: "x³ sqrt 2".)
bool FormulaTextScan::gluesBefore(std::size_t i) const {
  const std::size_t n = out_.size();
  const MathToken* last = out_[n - 1];
  const MathToken* before = n >= 2 ? out_[n - 2] : nullptr;
  const MathToken* third = n >= 3 ? out_[n - 3] : nullptr;
  if (isNumberChar(last)) return isDigit(at(i)) || at(i) == U'.' || exponentAt(i);
  if (isConstantE(last) && isNumberChar(before))
    return isDigit(at(i)) || (isSign(at(i)) && isDigit(at(i + 1)));
  if (isOperatorToken(last, {Op::ADD, Op::SUBTRACT_ALT}) && isConstantE(before) && isNumberChar(third))
    return isDigit(at(i));
  if (last->type() == MathToken::OP_ASSIGN && static_cast<const OpAssignToken*>(last)->op() == Op::RASSIGN)
    return isSign(at(i));
  return false;
}

void FormulaTextScan::readNumber() {
  MathTokenCache& cache = reader_.cache();
  while (k_ < chars_.size()) {
    const char32_t c = chars_[k_];
    if ((isDigit(c) || c == U'.') && !exp10At(k_)) {
      emit(cache.getNumberCharToken(std::string(1, static_cast<char>(c))));
      ++k_;
    } else if (exponentAt(k_)) {
      emit(cache.getNumberCharToken("e"));
      ++k_;
      if (isSign(at(k_))) emitOperator(at(k_) == U'+' ? Op::ADD : Op::SUBTRACT_ALT), ++k_;
    } else {
      break;
    }
  }
}

// The whole of the letters from begin to lettersEnd as one name: an inverse function
// ("sin⁻¹"), or a name with as many of the digits after the letters as make one ("log2",
// "rand3"), or the letters alone.
std::optional<FormulaTextScan::Part> FormulaTextScan::lastPart(std::size_t begin,
                                                               std::size_t lettersEnd) const {
  const std::u32string_view chars(chars_);
  const std::string name = letters(chars.substr(begin, lettersEnd - begin));
  if (startsWith(lettersEnd, INVERSE)) {
    for (std::string_view base : INVERTIBLE) {
      if (name == base)
        return Part{reader_.lookupName("arc" + name, caseless_), "arc" + name, lettersEnd + INVERSE.size()};
    }
  }
  std::size_t digitsEnd = lettersEnd;
  // Names end in at most two digits ("log10"); a longer run is a number after the name.
  while (digitsEnd < lettersEnd + MAX_NAME_DIGITS && isDigit(at(digitsEnd))) ++digitsEnd;
  for (std::size_t end = digitsEnd; end >= lettersEnd; --end) {
    const std::string candidate = name + letters(chars.substr(lettersEnd, end - lettersEnd));
    FormulaTextReader::Name found = reader_.lookupName(candidate, caseless_);
    if (found.token != nullptr) return Part{found, candidate, end};
    if (end == lettersEnd) break;
  }
  return std::nullopt;
}

// Splits the letters from begin into names, all but the last a variable or a constant;
// failed marks the starts already known not to split.
bool FormulaTextScan::splitNames(std::size_t begin, std::size_t lettersEnd, std::vector<Part>& parts,
                                 std::vector<char>& failed) const {
  if (std::optional<Part> whole = lastPart(begin, lettersEnd)) {
    parts.push_back(*whole);
    return true;
  }
  // Variable and constant names have at most three letters ("Ans").
  for (std::size_t end = std::min(lettersEnd - 1, begin + 3); end > begin; --end) {
    if (failed[end - nameBegin_]) continue;
    const std::string head = letters(std::u32string_view(chars_).substr(begin, end - begin));
    FormulaTextReader::Name found = reader_.lookupName(head, caseless_);
    if (found.token == nullptr || !found.operand) continue;
    parts.push_back(Part{found, head, end});
    if (splitNames(end, lettersEnd, parts, failed)) return true;
    parts.pop_back();
    failed[end - nameBegin_] = 1;
  }
  return false;
}

// The end of the run of letters at begin; an "e" that begins "eⁿ" ends it ("Aeⁿ" is A eⁿ).
std::size_t FormulaTextScan::lettersEndFrom(std::size_t begin) const {
  std::size_t end = begin;
  while (end < chars_.size() && isLetter(chars_[end]) && !(end > begin && expEAt(end))) ++end;
  return end;
}

void FormulaTextScan::readName() {
  const std::size_t begin = k_;
  const std::size_t lettersEnd = lettersEndFrom(begin);
  std::vector<Part> parts;
  nameBegin_ = begin;
  // The names as written first; only when they read no way, function names in any case.
  for (caseless_ = false;; caseless_ = true) {
    std::vector<char> failed(lettersEnd - begin + 1, 0);
    if (splitNames(begin, lettersEnd, parts, failed)) break;
    if (caseless_) failUnknownName(begin, lettersEnd);
  }
  std::size_t column = begin;
  for (const Part& part : parts) {
    if (part.name.needsParen) {
      emitFunction(part, column);
    } else if (part.text == "mod" && lastEndsOperand() && !operandStartsAt(skipBlanks(part.end))) {
      // The editor shows the modulo as "%", which reads as the percentage here ("7 mod −3"
      // would come back as 7 ṗ − 3), so the modulo needs its right operand in sight.
      fail("Expected a number, name or \"(\" after \"mod\"", column);
    } else {
      emit(part.name.token);
      k_ = part.end;
    }
    column = part.end;
  }
}

void FormulaTextScan::failUnknownName(std::size_t begin, std::size_t lettersEnd) const {
  const std::string name = letters(std::u32string_view(chars_).substr(begin, lettersEnd - begin));
  const std::string problem = "Unknown name \"" + name + "\"";
  if (name == FormulaTextReader::LOG)
    throw FormulaTextError(problem, begin + 1, std::string(FormulaTextReader::LOG_HINT));
  fail(problem, begin);
}

// A function that needs its "(": the "(" must follow, blanks allowed between.
void FormulaTextScan::emitFunction(const Part& part, std::size_t column) {
  const std::size_t paren = skipBlanks(part.end);
  if (at(paren) != U'(') fail("Missing \"(\" after \"" + part.text + "\"", column);
  emit(part.name.token);
  emit(reader_.cache().getMathToken(MathToken::LEFT_PAREN));
  k_ = paren + 1;
}

bool FormulaTextScan::lastEndsOperand() const {
  for (auto it = out_.rbegin(); it != out_.rend(); ++it) {
    const MathToken* t = *it;
    switch (t->type()) {
      case MathToken::BLANK:
        continue;
      case MathToken::NUMBER_CHAR:
      case MathToken::VARIABLE:
      case MathToken::CONSTANT:
      case MathToken::RIGHT_PAREN:
        return true;
      default:
        return isOperatorToken(t, {Op::SQUARE, Op::CUBE, Op::RECIPROCAL, Op::FACTORIAL, Op::PERCENTAGE});
    }
  }
  return false;
}

bool FormulaTextScan::operandStartsAt(std::size_t i) const {
  const char32_t c = at(i);
  if (isDigit(c) || c == U'.' || c == U'(' || c == U'\u03C0' || c == U'\u221A' ||
      startsWith(i, U"\u00B3\u221A"))
    return true;
  if (!isLetter(c)) return false;
  // "mod" is the one name that is an operator.
  return !(startsWith(i, U"mod") && lettersEndFrom(i) == i + 3);
}

// "%" after an operand is the percentage, unless an operand follows: then, and where no
// operand stands before it, it is the modulo operator the editor shows as "%".
void FormulaTextScan::readPercent() {
  const bool percentage = lastEndsOperand() && !operandStartsAt(skipBlanks(k_ + 1));
  emitOperator(percentage ? Op::PERCENTAGE : Op::MODULO);
  ++k_;
}

void FormulaTextScan::readSymbol() {
  for (const Symbol& s : SYMBOLS) {
    if (!startsWith(k_, s.text)) continue;
    MathTokenCache& cache = reader_.cache();
    switch (s.kind) {
      case MathToken::OP_ASSIGN:
        emit(cache.getOpAssignToken(s.value, s.target));
        break;
      case MathToken::CONSTANT:
        emit(cache.getIdentifierToken(s.kind, s.value));
        break;
      case MathToken::OPERATOR:
      case MathToken::FUN_JUXTA:
        emit(cache.getOperatorToken(s.kind, s.value));
        break;
      default:
        emit(cache.getMathToken(s.kind));
    }
    k_ += s.text.size();
    return;
  }
  const char32_t c = chars_[k_];
  if (c < 0x20 || c == 0x7F) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    fail(std::string("Unexpected character ") + code, k_);
  }
  fail("Unexpected character \"" + utf8(c) + "\"", k_);
}

}  // namespace abacor
