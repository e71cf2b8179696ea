#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "calculator/data/Model.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/session/CalculatorSession.h"

namespace abacor {

// Key presses written as blank-separated items, each one shared token of the cache:
//   digits, "." and "e"   number characters (several in one item: one token each)
//   ( ) ,                 brackets and the list separator
//   f:name  j:name        a function with / without parentheses (f: adds no "(": the
//                         keypad controller does)
//   v:name  c:name        a variable, a constant
//   a:op:var  a:op        an assignment operator with or without target
//   anything else         an operator ("+", "−", "×", "÷", "-", "²", …)
inline const MathToken* tokenOf(const std::string& item) {
  MathTokenCache& cache = MathTokenCache::instance();
  if (item == "(") return cache.getMathToken(MathToken::LEFT_PAREN);
  if (item == ")") return cache.getMathToken(MathToken::RIGHT_PAREN);
  if (item == ",") return cache.getMathToken(MathToken::LIST_SEP);
  if (item.rfind("f:", 0) == 0) return cache.getOperatorToken(MathToken::FUN_PAREN, item.substr(2));
  if (item.rfind("j:", 0) == 0) return cache.getOperatorToken(MathToken::FUN_JUXTA, item.substr(2));
  if (item.rfind("v:", 0) == 0) return cache.getIdentifierToken(MathToken::VARIABLE, item.substr(2));
  if (item.rfind("c:", 0) == 0) return cache.getIdentifierToken(MathToken::CONSTANT, item.substr(2));
  if (item.rfind("a:", 0) == 0) {
    std::string rest = item.substr(2);
    std::size_t colon = rest.find(':');
    return colon == std::string::npos ? cache.getOpAssignToken(rest)
                                      : cache.getOpAssignToken(rest.substr(0, colon), rest.substr(colon + 1));
  }
  return cache.getOperatorToken(MathToken::OPERATOR, item);
}

// Presses the keys of the items through the keypad controller, letting the delayed calls
// run after each.
inline void press(CalculatorSession& session, const std::string& items) {
  std::istringstream in(items);
  std::string item;
  while (in >> item) {
    bool numberChars = item.find_first_not_of("0123456789.e") == std::string::npos;
    if (numberChars && item != "e") {
      for (char c : item) {
        session.keypadController().inputToken(
            MathTokenCache::instance().getNumberCharToken(std::string(1, c)));
        session.settle();
      }
      continue;
    }
    session.keypadController().inputToken(tokenOf(item == "e" ? "c:e" : item));
    session.settle();
  }
}

// Tokens in the item notation, blank-separated, for comparisons: number characters joined
// into one item, a blank token as "␣".
template <class Tokens>
std::string describeTokens(const Tokens& tokens) {
  std::string out;
  bool inNumber = false;
  for (const MathToken* token : tokens) {
    const MathToken& t = *token;
    bool number = t.type() == MathToken::NUMBER_CHAR;
    if (!out.empty() && !(number && inNumber)) out += ' ';
    inNumber = number;
    switch (t.type()) {
      case MathToken::NUMBER_CHAR:
        out += static_cast<const NumberCharToken&>(t).value();
        break;
      case MathToken::VARIABLE:
        out += "v:" + static_cast<const IdentifierToken&>(t).name();
        break;
      case MathToken::CONSTANT:
        out += "c:" + static_cast<const IdentifierToken&>(t).name();
        break;
      case MathToken::FUN_PAREN:
        out += "f:" + static_cast<const OperatorToken&>(t).op();
        break;
      case MathToken::FUN_JUXTA:
        out += "j:" + static_cast<const OperatorToken&>(t).op();
        break;
      case MathToken::OP_ASSIGN: {
        const auto& a = static_cast<const OpAssignToken&>(t);
        out += "a:" + a.op() + (a.varName().empty() ? "" : ":" + a.varName());
        break;
      }
      case MathToken::OPERATOR:
        out += static_cast<const OperatorToken&>(t).op();
        break;
      case MathToken::LEFT_PAREN:
        out += "(";
        break;
      case MathToken::RIGHT_PAREN:
        out += ")";
        break;
      case MathToken::LIST_SEP:
        out += ",";
        break;
      case MathToken::BLANK:
        out += "\u2423";
        break;
      default:
        out += "?";
    }
  }
  return out;
}

// The shown formula in the item notation.
inline std::string shownFormula(const Model& model) {
  std::vector<const MathToken*> tokens;
  for (std::int32_t i = 0; i < model.numTokens(); ++i) tokens.push_back(model.getTokenAt(i).token());
  return describeTokens(tokens);
}

}  // namespace abacor
