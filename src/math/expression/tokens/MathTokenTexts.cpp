// Debug texts of the token classes.
#include "math/expression/tokens/IdentifierToken.h"
#include "math/expression/tokens/MetaToken.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OpAssignToken.h"
#include "math/expression/tokens/OperatorToken.h"
#include "math/expression/tokens/ValueToken.h"

namespace abacor {

namespace {

// Adds a leading space, so fields can be chained without separators: field "name" with text "x"
// adds name="x" after a space. The text is not escaped; a quote inside it appears as it is.
void appendQuoted(std::string& out, const char* field, const std::string& text) {
  out += ' ';
  out += field;
  out += "=\"";
  out += text;
  out += '"';
}

}  // namespace

std::string ValueToken::toString() const {
  std::string out = "[ValueToken";
  appendTypeText(out);
  out += " value=";
  appendMathValue(out, value_);
  appendIndexText(out);
  return out;
}

// The value is written without quotes, unlike names and operators, so the character 7 shows as
// value=7.
std::string NumberCharToken::toString() const {
  std::string out = "[NumberCharToken";
  appendTypeText(out);
  out += " value=";
  out += value_;
  appendIndexText(out);
  return out;
}

std::string IdentifierToken::toString() const {
  std::string out = "[IdentifierToken";
  appendTypeText(out);
  appendQuoted(out, "name", name_);
  appendIndexText(out);
  return out;
}

// Leaves the text open, without index or closing bracket, so that OpAssignToken can put its
// varName in between. A caller must finish with appendIndexText.
void OperatorToken::appendOperatorText(std::string& out, const char* className) const {
  out += '[';
  out += className;
  appendTypeText(out);
  appendQuoted(out, "operator", operator_);
}

std::string OperatorToken::toString() const {
  std::string out;
  appendOperatorText(out, "OperatorToken");
  appendIndexText(out);
  return out;
}

std::string OpAssignToken::toString() const {
  std::string out;
  appendOperatorText(out, "OpAssignToken");
  appendQuoted(out, "varName", varName_);
  appendIndexText(out);
  return out;
}

std::string MetaToken::toString() const {
  std::string out = "[MetaToken";
  appendTypeText(out);
  appendQuoted(out, "value", value_);
  // Without data the field is left out entirely. The metadata text brings its own brackets, which
  // nest inside the token's.
  if (data_) {
    out += " data=";
    out += data_->toString();
  }
  appendIndexText(out);
  return out;
}

}  // namespace abacor
