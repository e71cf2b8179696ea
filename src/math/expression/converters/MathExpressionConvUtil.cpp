/*
 * Turns expression sources and single tokens into text. The static functions forward to one shared
 * instance, which is created on demand and can be replaced through setInstance. A string source is
 * returned unchanged, while a token provider goes through a token converter that the instance
 * creates once and keeps. The text of a single token is chosen by its class, which also decides
 * the cast.
 */
#include "math/expression/converters/MathExpressionConvUtil.h"

#include "math/expression/tokens/IMathTokenProvider.h"
#include "math/expression/tokens/IdentifierToken.h"
#include "math/expression/tokens/MetaToken.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OpAssignToken.h"
#include "math/expression/tokens/ValueToken.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

// Returns the owning pointer by reference so that setInstance can replace the object.
std::unique_ptr<MathExpressionConvUtil>& sharedInstance() {
  static std::unique_ptr<MathExpressionConvUtil> instance;
  return instance;
}

}  // namespace

MathExpressionConvUtil& MathExpressionConvUtil::instance() {
  auto& shared = sharedInstance();
  // Also runs after setInstance was given null, which in effect restores the default instance.
  if (!shared) shared = std::make_unique<MathExpressionConvUtil>();
  return *shared;
}

void MathExpressionConvUtil::setInstance(std::unique_ptr<MathExpressionConvUtil> instance) {
  // Destroys the previous instance, so a reference obtained earlier from instance() must not be
  // used afterwards.
  sharedInstance() = std::move(instance);
}

std::string MathExpressionConvUtil::convertToString(const ExpressionSource& source,
                                                    std::string_view separator) {
  return instance().sourceToString(source, separator);
}

std::string MathExpressionConvUtil::mathTokenToString(const MathToken& token) {
  std::string out;
  instance().appendText(out, token);
  return out;
}

void MathExpressionConvUtil::appendTokenText(std::string& out, const MathToken& token) {
  instance().appendText(out, token);
}

std::string MathExpressionConvUtil::sourceToString(const ExpressionSource& source,
                                                   std::string_view separator) {
  if (const auto* text = std::get_if<std::string>(&source)) return *text;
  // A null provider fails this test and ends in the error below. The separator matters only here,
  // not for a string source.
  if (const auto* provider = std::get_if<IMathTokenProvider*>(&source); provider && *provider) {
    if (!tokenConverter_) tokenConverter_ = std::make_unique<MathTokenConverter>();
    return tokenConverter_->convertToString(**provider, separator);
  }
  throw Error("Unsupported conversion from null.");
}

void MathExpressionConvUtil::appendText(std::string& out, const MathToken& token) const {
  const int kind = token.type();
  switch (token.tokenClass()) {
    case MathTokenClass::VALUE:
      appendMathValue(out, static_cast<const ValueToken&>(token).value());
      return;
    case MathTokenClass::NUMBER_CHAR:
      out += static_cast<const NumberCharToken&>(token).value();
      return;
    case MathTokenClass::IDENTIFIER:
      out += static_cast<const IdentifierToken&>(token).name();
      return;
    case MathTokenClass::OP_ASSIGN: {
      // The target name is written first even for an operator that names its target on the right,
      // and it is simply empty while no target has been taken.
      const auto& assign = static_cast<const OpAssignToken&>(token);
      out += assign.varName();
      out += assign.op();
      return;
    }
    case MathTokenClass::OPERATOR:
      out += static_cast<const OperatorToken&>(token).op();
      // The space keeps the name apart from the operand, as in "sin 30". FUN_PAREN needs none
      // because a parenthesis follows.
      if (kind == MathToken::FUN_JUXTA) out += ' ';
      return;
    case MathTokenClass::META:
      out += static_cast<const MetaToken&>(token).value();
      return;
    case MathTokenClass::PLAIN:
      break;
  }
  // Reached by plain tokens, which carry no text of their own, so the short name of their kind is
  // written.
  out += MathToken::getTypeShortName(kind);
}

}  // namespace abacor
