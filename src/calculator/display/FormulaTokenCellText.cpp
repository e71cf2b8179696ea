/*
 * Gives each formula token the text and style name that its editor cell shows. The token's type
 * picks the case, and its class is compared before any cast to a concrete token class. Where the
 * class does not fit the type, the cell shows the type's short name, except for an assignment,
 * which throws. The joined formula text is built from these same cells, so it cannot differ from
 * what they show.
 */
#include "calculator/display/FormulaTokenCellText.h"

#include <array>
#include <utility>

#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "math/expression/tokens/IdentifierToken.h"
#include "math/expression/tokens/MetaToken.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OpAssignToken.h"
#include "math/expression/tokens/OperatorToken.h"
#include "math/expression/tokens/ValueToken.h"
#include "math/objects/MathValue.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

using Symbol = std::pair<std::string_view, std::string_view>;

constexpr std::array<Symbol, 1> CONSTANT_SYMBOLS{{{"pi", "π"}}};
// These symbols replace the name entirely and end without a blank, whether or not a parenthesis
// follows.
constexpr std::array<Symbol, 4> FUNCTION_SYMBOLS{
    {{"sqrt", "√"}, {"curt", "³√"}, {"exp10", "10ⁿ"}, {"expE", "eⁿ"}}};
// Kept apart from FUNCTION_SYMBOLS because these texts still take the trailing blank when no
// parenthesis follows.
constexpr std::array<Symbol, 6> INVERSE_FUNCTIONS{{{"arcsin", "sin⁻¹"},
                                                   {"arcsinh", "sinh⁻¹"},
                                                   {"arccos", "cos⁻¹"},
                                                   {"arccosh", "cosh⁻¹"},
                                                   {"arctan", "tan⁻¹"},
                                                   {"arctanh", "tanh⁻¹"}}};

// Finds an exact, case-sensitive name. The pointer refers into the constant table, so it stays
// valid after the call; nullptr means the name is not listed and the caller shows it unchanged.
template <std::size_t N>
const std::string_view* lookup(const std::array<Symbol, N>& table, std::string_view name) {
  for (const Symbol& entry : table) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

// The minus sign and its shorter form for a sign.
constexpr std::string_view MINUS_SIGN = "−";
// Shown only for a minus that is a sign; a subtraction keeps the longer MINUS_SIGN, so the two can
// be told apart in the formula.
constexpr std::string_view HYPHEN_MINUS = "-";

// Returns the cell's text and hands its style back through the reference, which every branch sets.
std::string bracketLikeText(const MathToken& token, std::uint32_t flags, const char*& style) {
  if ((flags & FormulaToken::MATCHING_BRACKET) != 0) {
    style = FormulaTokenCellText::SYNTAX_STYLE_NAME_MATCHING_BRACKET;
  } else if ((flags & FormulaToken::MISMATCHED_BRACKET) != 0) {
    style = FormulaTokenCellText::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET;
  } else {
    style = FormulaTokenCellText::SYNTAX_STYLE_NAME_SPECIAL;
  }
  return MathToken::getTypeShortName(token.type());
}

// The text of a token of the given class, or the kind's short name when the token is not of
// that class (a plain token of a kind that normally carries a text).
template <class T, class Read>
std::string textAs(const MathToken& token, MathTokenClass cls, Read read) {
  // The type alone does not prove which class the object has, and a static_cast to the wrong class
  // would be undefined behaviour, so T and cls must always name the same class.
  if (token.tokenClass() != cls) return MathToken::getTypeShortName(token.type());
  return read(static_cast<const T&>(token));
}

// Both classes are accepted because the caller reads just op() through OperatorToken; that cast
// relies on OpAssignToken being an OperatorToken too.
bool isOperatorClass(const MathToken& token) {
  return token.tokenClass() == MathTokenClass::OPERATOR || token.tokenClass() == MathTokenClass::OP_ASSIGN;
}

}  // namespace

std::string FormulaTokenCellText::constantText(std::string_view name) {
  const std::string_view* symbol = lookup(CONSTANT_SYMBOLS, name);
  return std::string(symbol ? *symbol : name);
}

// The symbol table is asked first, and a hit returns before the blank is considered: "sqrt" gives
// "√", while "sin" without a parenthesis gives "sin ", so that a following 30 reads "sin 30".
std::string FormulaTokenCellText::functionText(std::string_view name, bool followedByParen) {
  if (const std::string_view* symbol = lookup(FUNCTION_SYMBOLS, name)) return std::string(*symbol);
  const std::string_view* inverse = lookup(INVERSE_FUNCTIONS, name);
  std::string text(inverse ? *inverse : name);
  if (!followedByParen) text += ' ';
  return text;
}

std::string FormulaTokenCellText::assignmentText(const OpAssignToken& token) {
  const std::string& op = token.op();
  const std::string& name = token.varName();
  if (op == "→") return "→" + name;
  if (op == "→+") return "→" + name + "+";
  // The stored operator ends in the ASCII hyphen, but the cell shows the longer minus sign: "→-"
  // with the variable M becomes "→M−".
  if (op == "→-") return "→" + name + std::string(MINUS_SIGN);
  if (op == "=") return name + "=";
  throw Error("Unsupported assignment operator: " + op + ".");
}

std::string FormulaTokenCellText::formulaText(const FormulaTokenList& tokens) {
  std::string text;
  appendFormulaText(text, tokens);
  return text;
}

// Appends to whatever out already holds and does not clear it. If a cell throws, the texts joined
// before it remain in out.
void FormulaTokenCellText::appendFormulaText(std::string& out, const FormulaTokenList& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) out += of(&tokens.at(i)).text;
}

FormulaTokenCellText FormulaTokenCellText::of(const FormulaToken* formulaToken) {
  // Either the list entry or the token inside it may be missing; both give an empty text and a
  // null style name.
  if (formulaToken == nullptr || formulaToken->token() == nullptr) return {};
  const MathToken& token = *formulaToken->token();
  const std::uint32_t flags = formulaToken->flags();
  switch (token.type()) {
    case MathToken::VALUE:
      return {textAs<ValueToken>(token, MathTokenClass::VALUE,
                                 [](const ValueToken& t) { return mathValueToString(t.value()); }),
              SYNTAX_STYLE_NAME_NUMBER};
    case MathToken::NUMBER_CHAR:
      return {textAs<NumberCharToken>(token, MathTokenClass::NUMBER_CHAR,
                                      [](const NumberCharToken& t) { return t.value(); }),
              SYNTAX_STYLE_NAME_NUMBER};
    case MathToken::VARIABLE:
      return {textAs<IdentifierToken>(token, MathTokenClass::IDENTIFIER,
                                      [](const IdentifierToken& t) { return t.name(); }),
              SYNTAX_STYLE_NAME_VARIABLE};
    case MathToken::CONSTANT:
      return {textAs<IdentifierToken>(token, MathTokenClass::IDENTIFIER,
                                      [](const IdentifierToken& t) { return constantText(t.name()); }),
              SYNTAX_STYLE_NAME_CONSTANT};
    case MathToken::OPERATOR: {
      if (!isOperatorClass(token))
        return {MathToken::getTypeShortName(token.type()), SYNTAX_STYLE_NAME_OPERATOR};
      const std::string& op = static_cast<const OperatorToken&>(token).op();
      // Both conditions are needed: the flag has no effect on another operator, and a minus sign
      // without the flag is a subtraction. "−" before 5 shows as "-5" with the flag, while "3−5"
      // stays as it is.
      bool sign = op == MINUS_SIGN && (flags & FormulaToken::UNARY_MINUS) != 0;
      return {sign ? std::string(HYPHEN_MINUS) : op, SYNTAX_STYLE_NAME_OPERATOR};
    }
    case MathToken::OP_ASSIGN:
      // No fallback to a short name here: without the assignment class there is no variable name
      // to show, so the message ends with an empty operator.
      if (token.tokenClass() != MathTokenClass::OP_ASSIGN) throw Error("Unsupported assignment operator: .");
      return {assignmentText(static_cast<const OpAssignToken&>(token)), SYNTAX_STYLE_NAME_OP_ASSIGN};
    case MathToken::FUN_JUXTA:
      return {textAs<OperatorToken>(token, MathTokenClass::OPERATOR,
                                    [flags](const OperatorToken& t) {
                                      // The flag tells whether a parenthesis follows directly,
                                      // which decides the trailing blank; the neighbouring token
                                      // itself is not looked at.
                                      return functionText(t.op(),
                                                          (flags & FormulaToken::FUN_JUXTA_PAREN) != 0);
                                    }),
              SYNTAX_STYLE_NAME_FUNCTION};
    case MathToken::FUN_PAREN:
      // The name is shown as stored, without the symbol tables: a "sqrt" token of this type reads
      // "sqrt", not "√".
      return {textAs<OperatorToken>(token, MathTokenClass::OPERATOR,
                                    [](const OperatorToken& t) { return t.op(); }),
              SYNTAX_STYLE_NAME_FUNCTION};
    case MathToken::BLANK:
      return {textAs<MetaToken>(token, MathTokenClass::META, [](const MetaToken& t) { return t.value(); }),
              SYNTAX_STYLE_NAME_BLANK};
    case MathToken::ERROR:
      return {textAs<MetaToken>(token, MathTokenClass::META, [](const MetaToken& t) { return t.value(); }),
              SYNTAX_STYLE_NAME_ERROR};
    // The cell is built first because bracketLikeText writes the style straight into its styleName
    // field while returning the text.
    default: {
      FormulaTokenCellText cell;
      cell.text = bracketLikeText(token, flags, cell.styleName);
      return cell;
    }
  }
}

}  // namespace abacor
