/*
 * Keeps the table of token kinds and builds the parts of the debug text that the token classes
 * share. A kind code is simply a position in one process-wide vector, so registering appends and
 * looking up indexes. The name lookups return references into that vector, and a later
 * registration may reallocate it and leave such a reference dangling.
 */
#include "math/expression/tokens/MathToken.h"

#include <vector>

namespace abacor {

namespace {

struct KindNames {
  std::string shortName;
  std::string longName;
};

// Filled with the engine's kinds on first use, so it exists before any token does.
std::vector<KindNames>& kindRegistry() {
  // Row order is the contract: each row's position must equal its constant in MathToken, for
  // example "_" in row 16 for BLANK. New built-in kinds go at the end, together with a constant.
  static std::vector<KindNames> kinds = {
      {"unset", "unset"},
      {"value", "value"},
      {"num-c", "number-char"},
      {"var", "variable"},
      {"const", "constant"},
      {"op", "operator"},
      {"op=", "operator-assign"},
      {"fun_", "function-juxta"},
      {"fun(", "function-paren"},
      {"(", "left-paren"},
      {")", "right-paren"},
      {"[", "left-bracket"},
      {"]", "right-bracket"},
      {"{", "left-curly"},
      {"}", "right-curly"},
      {",", "list-sep"},
      {"_", "blank"},
      {"err", "error"},
  };
  return kinds;
}

// Gives the lookups a string that outlives the call, since they return by reference.
const std::string& emptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

// Names are not compared with existing ones, so registering the same pair twice gives two codes.
// The first call on the untouched table returns 18.
int MathToken::registerType(std::string_view shortName, std::string_view longName) {
  auto& kinds = kindRegistry();
  kinds.push_back({std::string(shortName), std::string(longName)});
  return static_cast<int>(kinds.size()) - 1;
}

const std::string& MathToken::getTypeShortName(int type) {
  const auto& kinds = kindRegistry();
  return type >= 0 && type < static_cast<int>(kinds.size()) ? kinds[type].shortName : emptyName();
}

const std::string& MathToken::getTypeName(int type) {
  const auto& kinds = kindRegistry();
  return type >= 0 && type < static_cast<int>(kinds.size()) ? kinds[type].longName : emptyName();
}

int MathToken::typeCount() {
  return static_cast<int>(kindRegistry().size());
}

std::unique_ptr<MathToken> MathToken::clone() const {
  return std::make_unique<MathToken>(*this);
}

void MathToken::appendTypeText(std::string& out) const {
  out += " type=\"";
  out += getTypeName(type_);
  out += '"';
}

// Also writes the closing bracket, so it has to be the last call of a toString.
void MathToken::appendIndexText(std::string& out) const {
  out += " index=";
  out += std::to_string(index_);
  out += ']';
}

std::string MathToken::toString() const {
  std::string out = "[MathToken";
  appendTypeText(out);
  appendIndexText(out);
  return out;
}

}  // namespace abacor
