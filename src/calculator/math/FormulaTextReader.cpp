/*
 * Decides which shared token a written name stands for, while FormulaTextScan walks the text
 * itself. The constructor fills three lookup maps from the keypad actions and the function table:
 * operands by name, key functions by their record, and caseless spellings. Their order matters,
 * because the caseless map is built by calling lookupName, which reads the other two. After
 * construction the maps are only read.
 */
#include "calculator/math/FormulaTextReader.h"

#include <array>
#include <optional>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/math/FormulaTextScan.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "math/expression/MathFunBase.h"
#include "math/expression/MathOperator.h"
#include "math/expression/tokens/OperatorToken.h"

namespace abacor {

namespace {

// The trigonometric keys choose among these by the inverse and hyperbolic modes.
constexpr std::array<std::string_view, 12> TRIG_FUNCTIONS{"sin",    "cos",     "tan",     "sinh",
                                                          "cosh",   "tanh",    "arcsin",  "arccos",
                                                          "arctan", "arcsinh", "arccosh", "arctanh"};

// ASCII letters, with digits allowed after the first character: "rand3" passes, "3x" and the
// symbol "√" do not.
bool isIdentifier(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::string lowerCase(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

FormulaTextReader::FormulaTextReader(const MathFunBase& functions)
    : FormulaTextReader(functions, MathTokenCache::instance()) {}

FormulaTextReader::FormulaTextReader(const MathFunBase& functions, MathTokenCache& cache)
    : functions_(functions), cache_(cache) {
  for (const KeyAction& action : KeyActionTable::actions()) {
    const TokenKey& key = action.token;
    if (action.command != KeyCommand::INPUT_TOKEN) continue;
    if (key.kind == MathToken::VARIABLE || key.kind == MathToken::CONSTANT) {
      operands_.emplace(std::string(key.text),
                        Name{cache_.getIdentifierToken(key.kind, key.text), true, false});
    } else if (key.kind == MathToken::FUN_JUXTA || key.kind == MathToken::FUN_PAREN) {
      addKeyFunction(key.kind, key.text);
    }
  }
  // Since emplace keeps an existing entry, a function the loop above already registered retains
  // its token and kind.
  for (std::string_view name : TRIG_FUNCTIONS) addKeyFunction(MathToken::FUN_JUXTA, name);
  addCaselessNames();
}

void FormulaTextReader::addCaselessNames() {
  // Remembers the first function seen for each lower-case spelling. It keeps that entry even after
  // a clash, so a third name with the same spelling cannot bring the erased reading back.
  std::map<std::string, const FunInfo*, std::less<>> records;
  std::vector<std::string> names = functions_.names();
  for (const Alias& alias : ALIASES) names.emplace_back(alias.name);
  for (const std::string& name : names) {
    if (!isIdentifier(name)) continue;
    const Name reading = lookupName(name);
    // Operands are skipped, so the alias "ans", which reads as the variable Ans, gets no caseless
    // form.
    if (reading.token == nullptr || reading.operand) continue;
    const FunInfo* info = functions_.getFunInfoByName(static_cast<const OperatorToken*>(reading.token)->op());
    const std::string lower = lowerCase(name);
    const auto [it, added] = records.emplace(lower, info);
    if (added) {
      caselessFunctions_.emplace(lower, name);
    } else if (it->second != info) {
      caselessFunctions_.erase(lower);  // two functions: no caseless reading
    }
  }
}

void FormulaTextReader::addKeyFunction(int kind, std::string_view name) {
  const FunInfo* info = functions_.getFunInfoByName(name);
  if (info == nullptr) return;
  keyFunctions_.emplace(info, Name{cache_.getOperatorToken(kind, name), false, kind == MathToken::FUN_PAREN});
}

// The order sets the precedence: variables and constants win over aliases, and those over caseless
// spellings. No alias target is itself an alias, so that recursion goes one level deep.
FormulaTextReader::Name FormulaTextReader::lookupName(std::string_view name, bool caseless) const {
  if (auto it = operands_.find(name); it != operands_.end()) return it->second;
  for (const Alias& alias : ALIASES) {
    if (name == alias.name) return lookupName(alias.target);
  }
  if (caseless) {
    // "SIN" is lowered to "sin", found, and looked up again under its stored spelling. A name
    // already spelled that way goes on to the exact lookup below, and the inner call leaves
    // caseless off, so it cannot loop.
    if (auto it = caselessFunctions_.find(lowerCase(name));
        it != caselessFunctions_.end() && it->second != name)
      return lookupName(it->second);
  }
  if (name == "mod")
    return {cache_.getOperatorToken(MathToken::OPERATOR, MathOperator::MODULO), false, false};
  if (!isIdentifier(name)) return {};
  const FunInfo* info = functions_.getFunInfoByName(name);
  if (info == nullptr) return {};
  // Searching by record rather than by name gives every spelling of a function the one token its
  // key types.
  if (auto it = keyFunctions_.find(info); it != keyFunctions_.end()) return it->second;
  // A function without a key: by its arity, as the keypad's own functions go.
  const int kind = info->maxArity() <= 1 ? MathToken::FUN_JUXTA : MathToken::FUN_PAREN;
  return {cache_.getOperatorToken(kind, name), false, kind == MathToken::FUN_PAREN};
}

std::vector<const MathToken*> FormulaTextReader::read(std::string_view text) const {
  return FormulaTextScan(*this, text).run();
}

}  // namespace abacor
